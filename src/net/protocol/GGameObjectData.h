#pragma once
// The model of a game object (not used by the client).

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "net/protocol/GObjectData.h"
#include "net/protocol/ModelEnums.h"

struct GGameObjectData : GObjectData {
  GameObjectFlags Flags{};

  const protojson::RecordType& GetFieldTable() const override;
};
BOOST_DESCRIBE_STRUCT(GGameObjectData, (GObjectData), (Flags))
