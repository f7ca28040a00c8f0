#pragma once
// The model of a pet (not used by the client).

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "net/protocol/GUnitData.h"

struct GPetData : GUnitData {
  const protojson::RecordType& GetFieldTable() const override;
};
BOOST_DESCRIBE_STRUCT(GPetData, (GUnitData), ())
