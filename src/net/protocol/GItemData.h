/*
 * Extends the id, position and facing of GObjectData with an item's state, and describes the added
 * fields to reflection.
 */
#pragma once
// The model of an item.

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "core/codec/GDateTime.h"
#include "net/protocol/GObjectData.h"
#include "net/protocol/ModelEnums.h"

struct GItemData : GObjectData {
  int32_t TableId = 0;
  int32_t Level = 0;
  int32_t Exp = 0;
  int32_t School = 0;
  int32_t StackCount = 0;
  ItemFlags Flags{};
  int32_t Slot = 0;
  int32_t Socket01 = 0;
  int32_t SocketLv01 = 0;
  int32_t SocketExp01 = 0;
  int32_t Socket02 = 0;
  int32_t SocketLv02 = 0;
  int32_t SocketExp02 = 0;
  int32_t Socket03 = 0;
  int32_t SocketLv03 = 0;
  int32_t SocketExp03 = 0;
  // Stays empty until a date is stored.
  std::optional<GDateTime> ExpireTime;

  const protojson::RecordType& GetFieldTable() const override;
};
// A field added to the struct must be listed here too: reflection sees just the listed members and
// the named base.
BOOST_DESCRIBE_STRUCT(GItemData, (GObjectData), (TableId, Level, Exp, School, StackCount, Flags, Slot, Socket01, SocketLv01, SocketExp01, Socket02, SocketLv02, SocketExp02, Socket03, SocketLv03, SocketExp03, ExpireTime))
