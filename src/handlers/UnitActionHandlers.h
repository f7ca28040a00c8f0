#pragma once
// Handlers of what the server does to units: knock-back, knock-down, rush,
// pull, fall-down, teleport, crowd-control flags and revival, and the
// movement of other players, monsters and NPCs (to a point, strafing, stop,
// stick direction). Each finds the unit the message names in the world-object
// registry and calls one operation of it, of its spell control or of its
// crowd control; the unit's own state machines play the result. A unit that
// is not registered (or, for the flags, not a character; for a revival, not a
// player) ends the handler with false and changes nothing. No handler here
// tests the return code.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_KnockBack, OperationCode::UNIT_KNOCKBACK, false)
G_KAVRA_HANDLER(Handler_KnockDown, OperationCode::UNIT_KNOCKDOWN, false)
G_KAVRA_HANDLER(Handler_Rush, OperationCode::UNIT_RUSH, false)
G_KAVRA_HANDLER(Handler_Teleport, OperationCode::UNIT_TELEPORT, false)
G_KAVRA_HANDLER(Handler_UnitFlags, OperationCode::UNIT_FLAGS, false)
G_KAVRA_HANDLER(Handler_Pull, OperationCode::UNIT_PULL, false)
G_KAVRA_HANDLER(Handler_FallDown, OperationCode::UNIT_FALLDOWN, false)
G_KAVRA_HANDLER(Handler_UnitRevival, OperationCode::UNIT_REVIVAL, false)
G_KAVRA_HANDLER(Handler_MoveTo, OperationCode::MOVE_TO_LOCATION, false)
G_KAVRA_HANDLER(Handler_MoveStrafe, OperationCode::MOVE_STRAFE, false)
G_KAVRA_HANDLER(Handler_MoveStop, OperationCode::MOVE_STOP, false)
G_KAVRA_HANDLER(Handler_MoveStick, OperationCode::MOVE_STICK, false)
G_KAVRA_HANDLER(Handler_MoveAuto, OperationCode::MOVE_AUTO, false)
G_KAVRA_HANDLER(Handler_MoveAutoResume, OperationCode::MOVE_AUTO_RESUME, false)
