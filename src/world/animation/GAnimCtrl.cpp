/*
 * Plays one clip at a time on a weakly held animation component. ChangeAnimation stores the
 * request and starts its clip, Update counts the playing time, and OnAnimationEnd reports the end
 * once by moving the state from Play to Complete. Init must come before any clip can start, while
 * clips added earlier wait in a list. Pausing blocks new requests and stops the count.
 */
#include "world/animation/GAnimCtrl.h"

#include "core/GLog.h"

bool GAnimCtrl::Init(engine::Animation* animation) {
  m_Animation = engine::Ref<engine::Animation>(animation);
  if (!animation) {
    GLog::LogWarning("GAnimCtrl init fail. Animation is null");
    return false;
  }
  m_DefaultCullType = animation->cullingType;
  // The component is already set here, so AddClip takes its direct path and doesn't touch the
  // waiting list this loop walks.
  for (auto& [name, clip] : m_RequestAddList) AddClip(clip, name);
  m_RequestAddList.clear();
  return true;
}

void GAnimCtrl::Destroy() {
  m_RequestAddList.clear();
  m_CurrentState.reset();
  m_Animation = engine::Ref<engine::Animation>();
}

void GAnimCtrl::AddClip(const std::shared_ptr<engine::AnimationClip>& clip, const std::string& name) {
  engine::Animation* animation = m_Animation.Get();
  if (!animation) {
    m_RequestAddList.emplace(name, clip);
    return;
  }
  if (!animation->GetState(name)) animation->AddClip(clip, name);
}

void GAnimCtrl::Reset() {
  SetPause(false);
  m_State = eState::None;
  m_CurrentState.reset();
}

void GAnimCtrl::SetPause(bool isPause) {
  m_IsPause = isPause;
  // Resuming restores the rate of the last request, not a plain 1.
  if (m_CurrentState) m_CurrentState->speed = isPause ? 0.0f : m_SpeedRate;
}

void GAnimCtrl::CullModeAlwaysOn() {
  if (engine::Animation* animation = m_Animation.Get()) animation->cullingType = engine::AnimationCullingType::AlwaysAnimate;
}

void GAnimCtrl::CullModeAlwaysOff() {
  if (engine::Animation* animation = m_Animation.Get()) animation->cullingType = m_DefaultCullType;
}

void GAnimCtrl::Update(float deltaTime) {
  // A looping request never ends by itself; its callback runs only when another request replaces
  // it.
  if (m_IsPause || !m_CurrentState || !m_HasInfo || m_info.m_IsLoop || m_State != eState::Play) return;
  m_CurrentTime += deltaTime * m_SpeedRate;
  // The end comes early by the fade time, so the next clip can blend in while this one still
  // moves. With a 2 s clip, a 0.25 s fade and rate 2, the count reaches 1.75 after 0.875 s of
  // frame time.
  if (m_CurrentTime >= m_CurrentState->length() - m_info.m_FadeTime) OnAnimationEnd(false);
}

void GAnimCtrl::OnAnimationEnd(bool isSkip) {
  if (!m_HasInfo || !m_info.m_OnAnimationEnd || m_State != eState::Play) return;
  // Set before the callback runs, so a request started inside it doesn't report this same end
  // again.
  m_State = eState::Complete;
  // A copy: the callback may start the next request, which replaces m_info.
  GAnimPlayInfo::OnAnimationEnd callback = m_info.m_OnAnimationEnd;
  callback(isSkip);
}

bool GAnimCtrl::ChangeAnimation(const GAnimPlayInfo& info) {
  if (m_IsPause) {
    GLog::LogWarning("ChangeAnimation fail. m_IsPause is true.");
    return true;
  }
  engine::Animation* animation = m_Animation.Get();
  if (!animation) {
    GLog::LogWarning("ChangeAnimation fail. m_Animation is null!");
    return false;
  }
  // Kept for the choice further down: without a previous state there is nothing to fade from, and
  // the clip restarts instead.
  std::shared_ptr<engine::AnimationState> previous = m_CurrentState;
  m_CurrentState = animation->GetState(info.m_AnimationName);
  if (!m_CurrentState) {
    if (info.m_IsEssential) GLog::LogWarning("find fail animation state. {0}", info.m_AnimationName);
    return false;
  }
  if (m_State == eState::Play && m_HasInfo) OnAnimationEnd(!m_info.m_IsLoop);
  // The end callback may have started another request: this one is applied on top.
  animation = m_Animation.Get();
  // The callback may also have destroyed the component, so the handle and the state are both
  // looked up again.
  if (!animation) return false;
  m_CurrentState = animation->GetState(info.m_AnimationName);
  if (!m_CurrentState) return false;

  m_info = info;
  m_HasInfo = true;
  m_SpeedRate = info.m_AnimSpeedRate;
  const engine::WrapMode wanted = info.m_IsLoop ? engine::WrapMode::Loop : engine::WrapMode::Once;
  const bool wrapChanged = m_CurrentState->wrapMode != wanted;
  if (wrapChanged) m_CurrentState->wrapMode = wanted;
  // Reads 0 if the end callback paused the control, so the new clip then starts frozen until
  // SetPause(false).
  m_CurrentState->speed = GetSpeedRate();
  m_CurrentTime = 0;
  m_State = eState::Play;

  bool restart = info.m_ForceRestart || !previous;
  // The same clip (its own entry or the copy a cross-fade made) looping on.
  const bool sameEntry = previous && previous->clip() == m_CurrentState->clip() && previous->enabled;
  // A loop that is already running carries on without a jump. The new request's callback and speed
  // have been taken over above.
  if (!restart && sameEntry && !wrapChanged && info.m_IsLoop) return true;
  if (restart) {
    m_CurrentState->time = 0;
    animation->clip = m_CurrentState->clip();
    animation->Stop();
    animation->Play(info.m_AnimationName, engine::PlayMode::StopAll);
    GLog::LogAnimation("Change Restart {0} Loop[{1}] Speed[{2}]", info.m_AnimationName, info.m_IsLoop, GetSpeedRate());
    return true;
  }
  std::shared_ptr<engine::AnimationState> fresh =
      animation->CrossFadeQueued(info.m_AnimationName, info.m_FadeTime, engine::QueueMode::PlayNow);
  // The cross-fade plays a state of its own, so looping and speed are set on it too, and it
  // becomes the current state that pausing and end detection work on.
  if (fresh) {
    fresh->wrapMode = wanted;
    fresh->speed = GetSpeedRate();
    m_CurrentState = fresh;
  }
  GLog::LogAnimation("Change CrossFade {0} Loop[{1}] Speed[{2}]", info.m_AnimationName, info.m_IsLoop, GetSpeedRate());
  return true;
}

std::shared_ptr<engine::AnimationClip> GAnimCtrl::GetAnimClip(const GAnimPlayInfo& info) const {
  engine::Animation* animation = m_Animation.Get();
  if (!animation) return nullptr;
  std::shared_ptr<engine::AnimationState> state = animation->GetState(info.m_AnimationName);
  if (!state) {
    GLog::Log("Find fail animation {0}", info.m_AnimationName);
    return nullptr;
  }
  return state->clip();
}
