/*
 * Asks the player's state control to change to the Move state.
 */
#include "world/avatar/GFieldMovePlayer.h"

#include "world/players/states/GPlayerStateCtrl.h"

void GFieldMovePlayer::ForceMoveState() { GetStateCtrl().Change(ePlayerState::Move); }
