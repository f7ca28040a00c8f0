#pragma once
// A player's state machine: which body animation plays and which
// server-driven events may interrupt which (the transition table of Init).
// The eighteen states are made once, in Init, and live as long as the player;
// Reset (at pool allocation and at every spawn) leaves no current state, so the
// next change is accepted whatever the table says. Refused changes are logged
// by the generic machine and dropped by the callers. Main thread only.

#include <memory>

#include "core/GStateCtrl.h"
#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "world/players/states/ePlayerState.h"

class GAvatarItemInfo;
class GPlayerStateBase;

class GPlayerStateCtrl : public GStateCtrl<ePlayerState> {
 public:
  bool Init(GStateOwner owner) override;

  // True without a current state; otherwise the table must allow the target
  // from the current state and the current state answer true itself.
  bool CanMove();
  bool CanStand();
  bool CanHit();
  bool CanAnimationPause() const;
  // A booster mounted (an item id) or removed (0) on the booster position.
  void OnChangeAvatarItem(Type_AvatarEquipPosition equipSlot, const std::shared_ptr<GAvatarItemInfo>& item);

 private:
  GPlayerStateBase* Current() const;
  bool CanChangeTo(ePlayerState target, bool (GPlayerStateBase::*ownAnswer)() const);
};
