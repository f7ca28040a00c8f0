#pragma once
// A spell object's model; carried by no message of the client.

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "net/protocol/GUnitData.h"

struct SpellObjectData : GUnitData {
  int32_t SpellId = 0;

  const protojson::RecordType& GetFieldTable() const override;
};
BOOST_DESCRIBE_STRUCT(SpellObjectData, (GUnitData), (SpellId))
