#pragma once
// The groups of interface templates; the window manager's template allocation
// accepts one and does not use it.

#include "core/EnumNames.h"

#define G_PREFAB_GROUP_VALUES(X) \
  X(Join, 0)                     \
  X(OpenField, 1)                \
  X(BattleField, 2)              \
  X(Common, 3)                   \
  X(FontAnimation, 4)            \
  X(CommonBattle, 5)             \
  X(MyCardInfo, 6)               \
  X(Map, 7)                      \
  X(MemberShip, 8)               \
  X(Max, 9)                      \
  X(None, 10)

G_ENUM(PrefabGroup, int, G_PREFAB_GROUP_VALUES)
