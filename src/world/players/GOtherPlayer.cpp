/*
 * Puts the player into the move state before changing the move control; the control changes even
 * when that state is refused.
 */
#include "world/players/GOtherPlayer.h"

#include "net/GTCPSender.h"
#include "world/movement/GMoveCtrl.h"

void GOtherPlayer::JoystickMove(const engine::Vector3& pos, const engine::Vector2& move) {
  OnMoveStart(GetPos(), MoveFlags::Straight);
  m_MoveCtrl->Change(eMoveType::OtherMoveJoystick, GMoveInfo(pos, move, GMoveInfo::OnEndCallback()));
}

void GOtherPlayer::OnArrivedEvent() { GTCPSender::GetPlayerDetailInfo(GetObjectID()); }
