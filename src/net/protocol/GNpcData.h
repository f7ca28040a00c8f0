/*
 * Adds no fields to GUnitData, but gives NPCs their own type and field table.
 */
#pragma once
// The model of an NPC.

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "net/protocol/GUnitData.h"

struct GNpcData : GUnitData {
  const protojson::RecordType& GetFieldTable() const override;
};
BOOST_DESCRIBE_STRUCT(GNpcData, (GUnitData), ())
