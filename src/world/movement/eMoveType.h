#pragma once
// The move types of a world object's movement controller, one move state each.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_MOVE_TYPE_VALUES(X) \
  X(None, 0) \
  X(Stop, 1) \
  X(ForceStop, 2) \
  X(Move, 3) \
  X(MoveStrafe, 4) \
  X(MoveNode, 5) \
  X(MoveWait, 6) \
  X(MoveDirection, 7) \
  X(MoveJoystick, 8) \
  X(EditorMoveJoystick, 9) \
  X(OtherMoveJoystick, 10) \
  X(Max, 11)
G_ENUM(eMoveType, int32_t, G_E_MOVE_TYPE_VALUES)
