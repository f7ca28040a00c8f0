#pragma once
// The model of a minion; (VectorX, VectorY, VectorZ) is its direction.

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "net/protocol/GUnitData.h"

struct GMinionData : GUnitData {
  float VectorX = 0;
  float VectorY = 0;
  float VectorZ = 0;

  const protojson::RecordType& GetFieldTable() const override;
};
BOOST_DESCRIBE_STRUCT(GMinionData, (GUnitData), (VectorX, VectorY, VectorZ))
