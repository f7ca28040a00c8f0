// Senders of the movement requests and of entering and leaving battle fields.
// Positions go out with heading 0; the moving unit's ObjectId stays 0.

#include "net/GTCPSender.h"
#include "net/GTCPSenderImpl.h"
#include "net/protocol/Extensions.h"
#include "net/protocol/records/CombatMessages.h"

using gtcpsender::Send;

// The record carries the start as well as the goal, both converted by ToGPosition. The two
// parameters have the same type, so swapped arguments still compile and would send the unit's goal
// as its current position.
void GTCPSender::MoveToLocation(const engine::Vector3& currPos, const engine::Vector3& destPos) {
  Send(OperationCode::MOVE_TO_LOCATION,
       NDMoveTo{.CurrentPos = Extensions::ToGPosition(currPos), .Destination = Extensions::ToGPosition(destPos)});
}

void GTCPSender::MoveStop(const engine::Vector3& currPos) {
  Send(OperationCode::MOVE_STOP, NDMoveStop{.Pos = Extensions::ToGPosition(currPos)});
}

// Only the location is converted; the direction's x and y are copied as they come, without
// normalising or clamping.
void GTCPSender::StickMove(const engine::Vector3& location, const engine::Vector2& dir) {
  Send(OperationCode::MOVE_STICK,
       NDStickMove{.CurrPos = Extensions::ToGPosition(location), .DirX = dir.x, .DirY = dir.y});
}

// Switching auto movement on and off shares one op code and is told apart by the flag, while
// pausing and resuming have op codes of their own and no record.
void GTCPSender::MoveAuto(bool isAutoMoving) { Send(OperationCode::MOVE_AUTO, NDMoveAuto{.AutoMoving = isAutoMoving}); }
void GTCPSender::MoveAutoPause() { Send(OperationCode::MOVE_AUTO_PAUSE); }
void GTCPSender::MoveAutoResume() { Send(OperationCode::MOVE_AUTO_RESUME); }

// The difficulty is accepted but not sent. This request and the portal one share an op code, so
// the member that is set, NpcId or PortalId, is what tells them apart.
void GTCPSender::JoinNpcBattleField(int32_t npcId, int32_t /*difficulty*/) {
  Send(OperationCode::JOIN_BATTLE_FIELD, NDJoinBattle{.NpcId = npcId});
}

void GTCPSender::JoinPortalBattleField(int32_t portalID, int32_t /*difficulty*/) {
  Send(OperationCode::JOIN_BATTLE_FIELD, NDJoinBattle{.PortalId = portalID});
}

void GTCPSender::LeaveBattleField() { Send(OperationCode::LEAVE_BATTLE_FIELD); }
void GTCPSender::MoveOpenField(int32_t fieldId) {
  Send(OperationCode::MOVE_OPEN_FIELD, NDMoveOpenField{.FieldId = fieldId});
}
