/*
 * Registers the monster's states, fills the table of permitted transitions and answers questions
 * about both. Change leaves the decision to the base machine and adds a log line when it refuses.
 * CanStand, CanMove and CanHit test a transition without making it, combining the table with the
 * current state's own answer; CanAnimationPause asks the state alone.
 */
#include "world/monsters/states/GMonsterStateCtrl.h"

#include "engine/GameObject.h"
#include "world/monsters/GMonster.h"
#include "world/monsters/states/GMonsterStateDeSpawn.h"
#include "world/monsters/states/GMonsterStateDead.h"
#include "world/monsters/states/GMonsterStateEmotion.h"
#include "world/monsters/states/GMonsterStateFallDown.h"
#include "world/monsters/states/GMonsterStateHit.h"
#include "world/monsters/states/GMonsterStateKnockBack.h"
#include "world/monsters/states/GMonsterStateKnockDown.h"
#include "world/monsters/states/GMonsterStateMove.h"
#include "world/monsters/states/GMonsterStatePhaseDirectionEnd.h"
#include "world/monsters/states/GMonsterStatePhaseDirectionStart.h"
#include "world/monsters/states/GMonsterStateReactionEnd.h"
#include "world/monsters/states/GMonsterStateReactionStart.h"
#include "world/monsters/states/GMonsterStateSpawn.h"
#include "world/monsters/states/GMonsterStateSpell.h"
#include "world/monsters/states/GMonsterStateStand.h"

G_ENUM_TABLE(eMonsterState, G_E_MONSTER_STATE_VALUES)

bool GMonsterStateCtrl::Init(GStateOwner owner) {
  if (!GStateCtrl::Init(owner)) return false;
  using S = eMonsterState;
  AddState<GMonsterStateSpawn>(S::Spawn);
  AddState<GMonsterStateStand>(S::Stand);
  AddState<GMonsterStateMove>(S::Move);
  AddState<GMonsterStateSpell>(S::Spell);
  AddState<GMonsterStateHit>(S::Hit);
  AddState<GMonsterStateReactionStart>(S::ReactionStart);
  AddState<GMonsterStateReactionEnd>(S::ReactionEnd);
  AddState<GMonsterStateKnockBack>(S::KnockBack);
  AddState<GMonsterStateKnockDown>(S::KnockDown);
  AddState<GMonsterStateFallDown>(S::FallDown);
  AddState<GMonsterStateDead>(S::Dead);
  AddState<GMonsterStateDeSpawn>(S::Despawn);
  AddState<GMonsterStatePhaseDirectionStart>(S::PhaseDirectionStart);
  AddState<GMonsterStatePhaseDirectionEnd>(S::PhaseDirectionEnd);
  AddState<GMonsterStateEmotion>(S::Emotion);

  // These two targets can interrupt whatever is running, so the lists below leave them out.
  AddAllow_AllToState(S::Despawn);
  AddAllow_AllToState(S::PhaseDirectionStart);
  // These three sources may go anywhere and so have no list of their own below.
  AddAllow_StateToAll(S::Emotion);
  AddAllow_StateToAll(S::ReactionEnd);
  AddAllow_StateToAll(S::PhaseDirectionEnd);
  auto allow = [this](S from, std::initializer_list<S> to) {
    for (S t : to) AddAllowState(from, t);
  };
  // Each list holds the targets allowed from its first argument; a pair that is neither here nor
  // covered by the rules above is refused. Spawn may follow itself, which Stand, Move and Spell do
  // not allow as a target.
  allow(S::Spawn, {S::Spawn, S::Stand, S::Move, S::Spell, S::Hit, S::ReactionStart, S::KnockBack, S::KnockDown,
                   S::FallDown, S::Emotion, S::Dead});
  allow(S::Stand, {S::Stand, S::Move, S::Spell, S::Hit, S::ReactionStart, S::KnockBack, S::KnockDown, S::FallDown,
                   S::Emotion, S::Dead});
  allow(S::Move, {S::Stand, S::Move, S::Spell, S::Hit, S::ReactionStart, S::KnockBack, S::KnockDown, S::FallDown,
                  S::Emotion, S::Dead});
  allow(S::Spell, {S::Stand, S::Spell, S::Hit, S::Move, S::ReactionStart, S::KnockBack, S::KnockDown, S::FallDown,
                   S::Emotion, S::Dead});
  allow(S::Hit, {S::Stand, S::Spell, S::Hit, S::ReactionStart, S::Move, S::KnockBack, S::KnockDown, S::FallDown,
                 S::Emotion, S::Dead});
  // Neither Stand nor Hit is listed, so CanStand and CanHit are false during the start of a
  // reaction. It ends through ReactionEnd or gives way to a knock, a fall or death.
  allow(S::ReactionStart, {S::ReactionEnd, S::KnockBack, S::KnockDown, S::FallDown, S::Dead});
  // Hit is absent here and in the next two lists, so a hit cannot replace a knock or fall clip. A
  // knock-back can still turn into a knock-down or fall-down.
  allow(S::KnockBack, {S::Stand, S::Move, S::Spell, S::KnockDown, S::FallDown, S::Dead});
  // Move is absent for a monster on the ground: it has to pass through Stand or Spell first.
  allow(S::KnockDown, {S::Stand, S::Spell, S::Dead});
  allow(S::FallDown, {S::Stand, S::Spell, S::Dead});
  allow(S::PhaseDirectionStart, {S::PhaseDirectionEnd});
  // Lets a reused monster start over. Dead has no list at all, so death can be left only through
  // the targets open to every state.
  allow(S::Despawn, {S::Spawn});
  return true;
}

// The arguments are moved into the base call and must not be used after it. The warning needs both
// an owner and its scene object; without them the refusal is silent, but still returned as false.
bool GMonsterStateCtrl::Change(eMonsterState state, std::any customData, std::function<void()> onChangeStateFinish) {
  if (GStateCtrl::Change(state, std::move(customData), std::move(onChangeStateFinish))) return true;
  if (GMonster* monster = GetOwner<GMonster>())
    if (engine::GameObject* go = monster->gameObject()) GLog::LogWarning("State Change Fail. {0}", go->GetName());
  return false;
}

// The unchecked cast relies on every state added in Init deriving from GMonsterStateBase.
GMonsterStateBase* GMonsterStateCtrl::Current() const { return static_cast<GMonsterStateBase*>(m_CurrentState.get()); }

bool GMonsterStateCtrl::CanChangeTo(eMonsterState target, bool (GMonsterStateBase::*ownAnswer)() const) {
  GMonsterStateBase* current = Current();
  if (!current) return true;
  // The table is asked first and can refuse alone: in KnockDown, CanMove is false whatever the
  // state answers. The member pointer names a virtual method, so the call reaches the current
  // state's override.
  return IsAllowState(target) && (current->*ownAnswer)();
}

bool GMonsterStateCtrl::CanStand() { return CanChangeTo(eMonsterState::Stand, &GMonsterStateBase::CanStand); }
bool GMonsterStateCtrl::CanMove() { return CanChangeTo(eMonsterState::Move, &GMonsterStateBase::CanMove); }
bool GMonsterStateCtrl::CanHit() { return CanChangeTo(eMonsterState::Hit, &GMonsterStateBase::CanHit); }

bool GMonsterStateCtrl::CanAnimationPause() const {
  GMonsterStateBase* current = Current();
  // Pausing is not a transition, so the table plays no part here.
  return !current || current->CanAnimationPause();
}
