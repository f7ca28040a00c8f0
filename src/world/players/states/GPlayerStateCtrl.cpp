/*
 * Registers the player's states and the table of allowed transitions, then answers questions
 * against both. The Can... queries for moving, standing and being hit combine the table with the
 * current state's own answer, while a change of the booster item is turned into a mount or
 * dismount state if the table permits it. Transitions that are not listed in Init are refused once
 * a state is current, so a new state needs both a registration and its table entries.
 */
#include "world/players/states/GPlayerStateCtrl.h"

#include "world/avatar/GAvatarItemInfo.h"
#include "world/players/GPlayer.h"
#include "world/players/states/GPlayerStateBoosterEnd.h"
#include "world/players/states/GPlayerStateBoosterStart.h"
#include "world/players/states/GPlayerStateDeSpawn.h"
#include "world/players/states/GPlayerStateDead.h"
#include "world/players/states/GPlayerStateEmotion.h"
#include "world/players/states/GPlayerStateFallDown.h"
#include "world/players/states/GPlayerStateGameResultEnd.h"
#include "world/players/states/GPlayerStateGameResultStart.h"
#include "world/players/states/GPlayerStateHit.h"
#include "world/players/states/GPlayerStateKnockBack.h"
#include "world/players/states/GPlayerStateKnockDown.h"
#include "world/players/states/GPlayerStateMove.h"
#include "world/players/states/GPlayerStateReactionEnd.h"
#include "world/players/states/GPlayerStateReactionStart.h"
#include "world/players/states/GPlayerStateRevive.h"
#include "world/players/states/GPlayerStateSpawn.h"
#include "world/players/states/GPlayerStateSpell.h"
#include "world/players/states/GPlayerStateStand.h"

G_ENUM_TABLE(ePlayerState, G_E_PLAYER_STATE_VALUES)

bool GPlayerStateCtrl::Init(GStateOwner owner) {
  GStateCtrl::Init(owner);
  using S = ePlayerState;
  AddState<GPlayerStateSpawn>(S::Spawn);
  AddState<GPlayerStateStand>(S::Stand);
  AddState<GPlayerStateBoosterStart>(S::BoosterStart);
  AddState<GPlayerStateBoosterEnd>(S::BoosterEnd);
  AddState<GPlayerStateMove>(S::Move);
  AddState<GPlayerStateSpell>(S::Spell);
  AddState<GPlayerStateHit>(S::Hit);
  AddState<GPlayerStateReactionStart>(S::ReactionStart);
  AddState<GPlayerStateReactionEnd>(S::ReactionEnd);
  AddState<GPlayerStateKnockBack>(S::KnockBack);
  AddState<GPlayerStateKnockDown>(S::KnockDown);
  AddState<GPlayerStateFallDown>(S::FallDown);
  AddState<GPlayerStateEmotion>(S::Emotion);
  AddState<GPlayerStateGameResultStart>(S::GameResultStart);
  AddState<GPlayerStateGameResultEnd>(S::GameResultEnd);
  AddState<GPlayerStateDead>(S::Dead);
  AddState<GPlayerStateRevive>(S::Revive);
  AddState<GPlayerStateDeSpawn>(S::DeSpawn);

  // These two targets can be entered from every state, so the lists below do not repeat them.
  AddAllow_AllToState(S::DeSpawn);
  AddAllow_AllToState(S::GameResultStart);
  // These three states may be left for any other, so they have no list of their own below.
  AddAllow_StateToAll(S::Emotion);
  AddAllow_StateToAll(S::ReactionEnd);
  AddAllow_StateToAll(S::GameResultEnd);
  // Expands one row into single entries: the BoosterStart row, for instance, becomes BoosterStart
  // to Stand and BoosterStart to BoosterEnd.
  auto allow = [this](S from, std::initializer_list<S> to) {
    for (S t : to) AddAllowState(from, t);
  };
  allow(S::Spawn, {S::Stand, S::Move, S::BoosterStart, S::Spell, S::Hit, S::ReactionStart, S::KnockBack, S::KnockDown,
                   S::FallDown, S::Emotion, S::Dead});
  allow(S::Stand, {S::Stand, S::BoosterStart, S::BoosterEnd, S::Move, S::Spell, S::Hit, S::ReactionStart, S::KnockBack,
                   S::KnockDown, S::FallDown, S::Emotion, S::Dead});
  // Move is absent from this row and the next, so CanMove is false until the mount or dismount has
  // given way to Stand.
  allow(S::BoosterStart, {S::Stand, S::BoosterEnd});
  allow(S::BoosterEnd, {S::BoosterStart, S::Stand});
  // Hit is absent, so CanHit is false while the player moves; the stronger reactions such as
  // KnockBack can still interrupt.
  allow(S::Move, {S::Stand, S::BoosterStart, S::BoosterEnd, S::Move, S::Spell, S::ReactionStart, S::KnockBack,
                  S::KnockDown, S::FallDown, S::Emotion, S::Dead});
  allow(S::Spell, {S::Stand, S::Spell, S::Hit, S::ReactionStart, S::Move, S::KnockBack, S::KnockDown, S::FallDown,
                   S::Emotion, S::Dead});
  allow(S::Hit, {S::Stand, S::Spell, S::Hit, S::ReactionStart, S::Move, S::KnockBack, S::KnockDown, S::FallDown,
                 S::Emotion, S::Dead});
  // There is no way straight to Stand: a reaction that runs its course goes through ReactionEnd,
  // which may then lead anywhere.
  allow(S::ReactionStart, {S::ReactionEnd, S::KnockBack, S::KnockDown, S::FallDown, S::Spell, S::Dead});
  // Reactions only escalate: KnockBack can turn into KnockDown or FallDown, but neither of those
  // can go back to KnockBack or change into the other.
  allow(S::KnockBack, {S::Stand, S::Spell, S::KnockDown, S::FallDown, S::Dead});
  allow(S::KnockDown, {S::Stand, S::Spell, S::Dead});
  allow(S::FallDown, {S::Stand, S::Spell, S::Dead});
  allow(S::GameResultStart, {S::GameResultEnd});
  // Stand is absent, so a late request to stand cannot raise a dead player; it takes Spawn or
  // Revive first.
  allow(S::Dead, {S::Spawn, S::Revive});
  allow(S::Revive, {S::Stand, S::BoosterStart, S::Spell, S::Hit, S::Move, S::KnockBack, S::KnockDown, S::FallDown,
                    S::Dead});
  allow(S::DeSpawn, {S::Spawn});
  return true;
}

// The downcast holds because each state added in Init derives from GPlayerStateBase; a state of
// another base would break it.
GPlayerStateBase* GPlayerStateCtrl::Current() const { return static_cast<GPlayerStateBase*>(m_CurrentState.get()); }

// ownAnswer is the state's virtual getter, so an override in the current state is used. In Stand,
// for example, a Hit target is in the table and the result is then what the state's CanHit
// returns; in Move the table already refuses it and the getter is not called.
bool GPlayerStateCtrl::CanChangeTo(ePlayerState target, bool (GPlayerStateBase::*ownAnswer)() const) {
  GPlayerStateBase* current = Current();
  if (!current) return true;
  return IsAllowState(target) && (current->*ownAnswer)();
}

bool GPlayerStateCtrl::CanMove() { return CanChangeTo(ePlayerState::Move, &GPlayerStateBase::CanMove); }
bool GPlayerStateCtrl::CanStand() { return CanChangeTo(ePlayerState::Stand, &GPlayerStateBase::CanStand); }
bool GPlayerStateCtrl::CanHit() { return CanChangeTo(ePlayerState::Hit, &GPlayerStateBase::CanHit); }

// Pausing is not a change of state, so the table is not asked, only the current state.
bool GPlayerStateCtrl::CanAnimationPause() const {
  GPlayerStateBase* current = Current();
  return !current || current->CanAnimationPause();
}

void GPlayerStateCtrl::OnChangeAvatarItem(Type_AvatarEquipPosition equipSlot, const std::shared_ptr<GAvatarItemInfo>& item) {
  if (equipSlot != Type_AvatarEquipPosition::AvatarBooster || !IsSafe() || !item) return;
  GPlayer* player = GetOwner<GPlayer>();
  // Players of the lobby and of UI windows do not go through the mount and dismount states when
  // their booster changes.
  if (!player || player->IsLobbyPlayer() || player->IsUI3dPlayer()) return;
  if (item->GetItemId() != 0) {
    // Asked first so that a mount at a bad moment is dropped quietly instead of reaching Change.
    // While Dead, for example, BoosterStart is not allowed and nothing happens.
    if (IsAllowState(ePlayerState::BoosterStart)) Change(ePlayerState::BoosterStart);
  } else if (m_CurrentState && IsAllowState(ePlayerState::BoosterEnd)) {
    // Unlike mounting, this needs a current state, so an empty booster slot on a player just reset
    // does not make BoosterEnd its first state.
    Change(ePlayerState::BoosterEnd);
  }
}
