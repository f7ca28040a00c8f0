/*
 * Teaches movement in four steps, which differ in what proves success: the avatar has moved after
 * a click, a joystick drag has lasted long enough, the simulated player has reached its target, or
 * something has entered the guide effect's trigger. Window and trigger callbacks only reach a step
 * through a Ref, as they can fire after it is gone. The first two lessons watch the player's own
 * input, while Tutorial_MoveToPosition sets the target itself.
 */
#include "tutorial/TutorialMoveSteps.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "tutorial/GTutorialWindows.h"
#include "tutorial/TutorialSupport.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "world/avatar/GAvatar.h"
#include "world/movement/GTriggerEventHandler.h"

namespace {

// The lesson's window, telling the step `S` about each touch.
template <class S>
void OpenWindow(eTutorialMoveWindow window, S* step) {
  engine::Ref<S> self(step);
  GTutorialWindows::Get().ShowTutorialMoveWindow(window, [self](eTutorialTouch touch) {
    if (S* s = self.Get()) s->OnWindowEvent(touch);
  });
}

void CloseWindow(eTutorialMoveWindow window) { GTutorialWindows::Get().CloseTutorialMoveWindow(window); }

// Falls back to the origin without an avatar, so callers needn't test for one.
engine::Vector3 AvatarPosition() {
  return GAvatar::IsCreated() ? GAvatar::Get()->transform()->position() : engine::Vector3{};
}

}  // namespace

void Tutorial_ClickMove::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  BlockTouch(false);
  OpenWindow(eTutorialMoveWindow::ClickMove, this);
}

void Tutorial_ClickMove::OnWindowEvent(eTutorialTouch touch) {
  if (touch != eTutorialTouch::Click) return;
  // Taken again at each click, so the distance is measured from the latest one.
  m_vActorPos = AvatarPosition();
  m_bClick = true;
}

void Tutorial_ClickMove::Update() {
  // A click alone isn't enough: the avatar must get at least 0.1 away. At 0.05 the lesson goes on
  // waiting; at exactly 0.1 it passes.
  if (!m_bClick || engine::Vector3::Distance(m_vActorPos, AvatarPosition()) < 0.1f) return;
  CloseWindow(eTutorialMoveWindow::ClickMove);
  MoveOn();
  // Stops later updates from closing the window and moving on again.
  m_bClick = false;
}

void Tutorial_UseJoystick::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  BlockTouch(false);
  OpenWindow(eTutorialMoveWindow::Joystick, this);
}

void Tutorial_UseJoystick::OnWindowEvent(eTutorialTouch touch) {
  if (touch == eTutorialTouch::DragStart) {
    m_fStartTime = engine::Time::unscaledTime();
  } else if (touch == eTutorialTouch::DragEnd && engine::Time::unscaledTime() - m_fStartTime >= _Duration) {
    CloseWindow(eTutorialMoveWindow::Joystick);
    MoveOn();
  }
}

void Tutorial_MoveToPosition::Init() { _ClassType = Quest::Quest_Class_Type::MoveToLocation; }

void Tutorial_MoveToPosition::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  Phase::Implement_MoveToPosition* implement = m_Implement.Get();
  if (!implement) return;
  // Only the first marker is used as the destination; further entries are ignored.
  if (!implement->m_MoveToPosList.empty())
    if (Phase::Implement_MoveToPositionObject* marker = implement->m_MoveToPosList.front().Get()) {
      m_vDest = marker->transform()->position();
      if (GVirtualPlayer* player = Tutorial::AvatarPlayer()) player->SetTargetPos(m_vDest, true);
    }
  m_bUpdate = true;
}

void Tutorial_MoveToPosition::Update() {
  if (!m_bUpdate) return;
  GVirtualPlayer* player = Tutorial::AvatarPlayer();
  if (!player) return;
  // Compares the simulated player's position with its target, not the avatar's. Within 0.5 counts
  // as arrived; the flag is cleared first so that the step moves on once.
  if (engine::Vector3::Distance(player->GetPos(), player->GetTargetPos()) < 0.5f) {
    m_bUpdate = false;
    MoveOn();
  } else if (GAvatar::IsCreated() && !GAvatar::Get()->IsMove()) {
    // The avatar stopped short of the target, so the move is ordered again.
    player->SetTargetPos(m_vDest, true);
  }
}

void Tutorial_MoveGuideEffect::Init() { _ClassType = Quest::Quest_Class_Type::MoveToPositionEffect; }

void Tutorial_MoveGuideEffect::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  BlockTouch(false);
  GEffectMgr* effects = GEffectMgr::GetIfSafe();
  engine::GameObject* at = m_Implement ? m_Implement->gameObject() : nullptr;
  GEffect* effect = effects && at ? effects->Play(m_GuideEffect, at, engine::Vector3{}, engine::Vector3::one(), true)
                                  : nullptr;
  m_Effect.Reset(effect);
  if (effect) {
    auto* trigger = effect->gameObject()->GetComponent<GTriggerEventHandler>();
    // An effect that already has a handler keeps it, and the assignment below replaces its
    // callback instead of adding a second one.
    if (!trigger) trigger = effect->gameObject()->AddComponent<GTriggerEventHandler>();
    engine::Ref<Tutorial_MoveGuideEffect> self(this);
    trigger->onTriggerEnter = [self](engine::GameObject* source, engine::Collider* other) {
      if (Tutorial_MoveGuideEffect* step = self.Get()) step->onTriggerEnter(source, other);
    };
  }
  // With a _Duration of 0 the step waits for the trigger alone; otherwise whichever comes first
  // ends it.
  if (_Duration > 0) StartNext(_Duration);
}

void Tutorial_MoveGuideEffect::onTriggerEnter(engine::GameObject* source, engine::Collider* /*other*/) {
  GEffect* effect = m_Effect.Get();
  // Also drops calls that arrive after OnStateEnd, which has emptied m_Effect by then.
  if (!effect || source != effect->gameObject()) return;
  // Goes straight to the next state, without the delay of StartNext.
  Tutorial::GTutorialFrameMgr::Get()->SequenceTransition(GetNextStateID());
}

void Tutorial_MoveGuideEffect::OnStateEnd() {
  BlockTouch(true);
  if (GEffect* effect = m_Effect.Get())
    if (GEffectMgr::IsSafe()) GEffectMgr::Get()->Remove(effect);
  m_Effect.Reset();
}
