#pragma once
// One spawn location the phase frame manager was told about: the monster or
// NPC table id and its world position, for the area map and the open-field
// moves.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Math.h"

struct AreaMapNpcInfo {
  engine::Vector3 pos;
  int32_t npc = 0;
};
BOOST_DESCRIBE_STRUCT(AreaMapNpcInfo, (), (pos, npc))
