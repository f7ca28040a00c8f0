/*
 * Adds no fields to GUnitData; the distinct class gives monsters their own C++ type and field
 * table.
 */
#pragma once
// The model of a monster.

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "net/protocol/GUnitData.h"

struct GMonsterData : GUnitData {
  const protojson::RecordType& GetFieldTable() const override;
};
BOOST_DESCRIBE_STRUCT(GMonsterData, (GUnitData), ())
