#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Guarded.h"
#include "engine/ActiveList.h"

namespace engine {

Animation::Animation() = default;
Animation::~Animation() = default;

WrapMode Animation::WrapFor(const AnimationClip* c) const {
  if (c && c->wrapMode != WrapMode::Default) return c->wrapMode;
  if (wrapMode != WrapMode::Default) return wrapMode;
  return WrapMode::Once;
}

void Animation::EnsureClips() {
  if (m_clipsAdded) return;
  m_clipsAdded = true;
  for (const auto& c : clips)
    if (c && !c->name.empty() && !GetStateRaw(c->name)) AddState(c, c->name, false);
  if (clip && !clip->name.empty() && !GetStateRaw(clip->name)) AddState(clip, clip->name, false);
}

std::shared_ptr<AnimationState> Animation::GetStateRaw(std::string_view name) {
  for (auto& s : m_states)
    if (!s->m_queued && !s->m_removed && s->m_name == name) return s;
  return nullptr;
}

std::shared_ptr<AnimationState> Animation::AddState(const std::shared_ptr<AnimationClip>& c, const std::string& name,
                                                   bool queued) {
  auto s = std::make_shared<AnimationState>();
  s->m_name = queued ? name + " - Queued Clone" : name;
  s->m_clip = c;
  s->m_queued = queued;
  s->wrapMode = WrapFor(c.get());
  m_states.push_back(s);
  return s;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
  EnsureClips();
  if (!c || name.empty()) return;
  if (auto existing = GetStateRaw(name)) {
    existing->m_clip = std::move(c);
    existing->wrapMode = WrapFor(existing->m_clip.get());
    return;
  }
  AddState(c, name, false);
}

void Animation::RemoveClip(std::string_view name) {
  EnsureClips();
  auto named = GetStateRaw(name);
  if (!named) return;
  for (auto& s : m_states)
    if (s == named || (s->m_queued && s->m_clip == named->m_clip)) s->m_removed = true;
  if (m_walking == 0) EraseRemoved();
}

void Animation::EraseRemoved() {
  std::erase_if(m_states, [](const auto& s) { return s->m_removed; });
}

int Animation::GetClipCount() const {
  int n = 0;
  for (auto& s : m_states) n += !s->m_queued && !s->m_removed;
  if (!m_clipsAdded) {
    int pending = 0;
    for (const auto& c : clips) pending += c && !c->name.empty();
    return n + pending;
  }
  return n;
}

std::shared_ptr<AnimationState> Animation::GetState(std::string_view name) {
  EnsureClips();
  return GetStateRaw(name);
}

std::vector<std::shared_ptr<AnimationState>> Animation::states() {
  EnsureClips();
  std::vector<std::shared_ptr<AnimationState>> out;
  for (auto& s : m_states)
    if (!s->m_removed && !s->m_queued) out.push_back(s);
  for (auto& s : m_states)
    if (!s->m_removed && s->m_queued) out.push_back(s);
  return out;
}

void Animation::StopState(AnimationState& s) {
  s.enabled = false;
  s.time = 0;
  s.weight = 0;
  s.m_fadeRate = 0;
  s.m_targetWeight = 0;
  s.m_stopWhenFaded = false;
  s.m_waiting = false;
  s.m_endReported = false;
}

void Animation::StartFade(AnimationState& s, float target, float fadeLength, bool stopWhenFaded) {
  s.m_targetWeight = target;
  s.m_stopWhenFaded = stopWhenFaded;
  s.m_fadeRate = fadeLength > 0 ? 1.0f / fadeLength : 0.0f;
  if (fadeLength <= 0) {
    s.weight = target;
    if (target <= 0 && stopWhenFaded) StopState(s);
  }
}

void Animation::StopOthers(const AnimationState* keep, PlayMode mode, bool fade, float fadeLength) {
  for (auto& s : m_states) {
    if (s.get() == keep || s->m_removed) continue;
    if (mode == PlayMode::StopSameLayer && keep && s->layer != keep->layer) continue;
    if (fade) {
      if (s->enabled) StartFade(*s, 0.0f, fadeLength, true);
      if (s->m_waiting) s->m_removed = s->m_queued;  // a queued play that has not begun is dropped
    } else {
      if (s->enabled || s->m_waiting) StopState(*s);
      if (s->m_queued) s->m_removed = true;
    }
  }
  if (m_walking == 0) EraseRemoved();
}

bool Animation::Play(PlayMode mode) {
  EnsureClips();
  if (!clip) return false;
  return Play(clip->name, mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
  auto s = GetState(name);
  if (!s) return false;
  StopOthers(s.get(), mode, false, 0);
  if (!s->enabled) s->m_endReported = false;
  s->enabled = true;
  s->weight = 1;
  s->m_fadeRate = 0;
  s->m_targetWeight = 1;
  s->m_stopWhenFaded = false;
  return true;
}

void Animation::Stop() {
  for (auto& s : m_states) {
    StopState(*s);
    if (s->m_queued) s->m_removed = true;
  }
  if (m_walking == 0) EraseRemoved();
}

void Animation::Stop(std::string_view name) {
  if (auto s = GetState(name)) StopState(*s);
}

void Animation::Rewind(std::string_view name) {
  if (auto s = GetState(name)) {
    s->time = 0;
    s->m_endReported = false;
  }
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  auto s = GetState(name);
  if (!s) return;
  if (fadeLength <= 0) {
    Play(name, mode);
    return;
  }
  if (!s->enabled) {
    s->enabled = true;
    s->weight = 0;
    s->m_endReported = false;
  }
  StartFade(*s, 1.0f, fadeLength, false);
  StopOthers(s.get(), mode, true, fadeLength);
}

std::shared_ptr<AnimationState> Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                                          PlayMode mode) {
  auto original = GetState(name);
  if (!original) return nullptr;
  auto copy = AddState(original->m_clip, original->m_name, true);
  copy->wrapMode = original->wrapMode;
  copy->speed = original->speed;
  copy->layer = original->layer;
  copy->blendMode = original->blendMode;
  copy->m_fadeLength = fadeLength;
  copy->m_playMode = static_cast<int>(mode);
  if (queue == QueueMode::CompleteOthers) {
    bool othersPlaying = false;
    for (auto& s : m_states)
      if (s != copy && !s->m_removed && s->enabled && s->layer == copy->layer) othersPlaying = true;
    if (othersPlaying) {
      copy->m_waiting = true;
      return copy;
    }
  }
  StartCopy(*copy);
  return copy;
}

std::shared_ptr<AnimationState> Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
  return CrossFadeQueued(name, 0.0f, queue, mode);
}

void Animation::StartCopy(AnimationState& copy) {
  copy.m_waiting = false;
  copy.enabled = true;
  copy.time = 0;
  copy.m_endReported = false;
  if (copy.m_fadeLength > 0) {
    copy.weight = 0;
    StartFade(copy, 1.0f, copy.m_fadeLength, false);
    StopOthers(&copy, static_cast<PlayMode>(copy.m_playMode), true, copy.m_fadeLength);
  } else {
    copy.weight = 1;
    StopOthers(&copy, static_cast<PlayMode>(copy.m_playMode), false, 0);
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  for (auto& s : m_states)
    if (!s->m_removed && s->enabled && (s->m_name == name || (s->m_queued && s->m_name == std::string(name) + " - Queued Clone")))
      return true;
  return false;
}

bool Animation::isPlaying() const {
  for (auto& s : m_states)
    if (!s->m_removed && s->enabled) return true;
  return false;
}

void Animation::Advance(float dt) {
  ++m_walking;
  // By index: a callback may add states (the vector may grow).
  for (size_t i = 0; i < m_states.size(); ++i) {
    AnimationState& s = *m_states[i];
    if (s.m_removed || !s.enabled) continue;
    if (s.m_fadeRate > 0) {
      const float step = s.m_fadeRate * dt;
      if (std::fabs(s.m_targetWeight - s.weight) <= step) {
        s.weight = s.m_targetWeight;
        s.m_fadeRate = 0;
        if (s.weight <= 0 && s.m_stopWhenFaded) {
          StopState(s);
          continue;
        }
      } else {
        s.weight += s.m_targetWeight > s.weight ? step : -step;
      }
    }
    const float before = s.time;
    s.time += dt * s.speed;
    const float len = s.length();
    bool ended = false;
    switch (s.wrapMode) {
      case WrapMode::Loop:
      case WrapMode::PingPong:
        ended = len > 0 && std::floor(before / len) < std::floor(s.time / len);
        break;
      case WrapMode::ClampForever:
        ended = !s.m_endReported && s.time >= len;
        if (ended) s.m_endReported = true;
        break;
      default:
        ended = s.time >= len;
        break;
    }
    if (!ended) continue;
    if (s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::Default) {
      // Reported at the end time, then stopped unless the callback moved it.
      s.time = len;
      if (onClipEnd && !Report(i)) return;
      if (s.time == len && s.enabled && !s.m_removed) StopState(s);
    } else if (onClipEnd && !Report(i)) {
      return;
    }
  }
  // Queued states waiting for the others of their layer to complete.
  for (size_t i = 0; i < m_states.size(); ++i) {
    AnimationState& s = *m_states[i];
    if (s.m_removed || !s.m_waiting) continue;
    bool othersPlaying = false;
    for (auto& o : m_states)
      if (o.get() != &s && !o->m_removed && o->enabled && o->layer == s.layer) othersPlaying = true;
    if (!othersPlaying) StartCopy(s);
  }
  --m_walking;
  for (auto& s : m_states)
    if (s->m_queued && !s->enabled && !s->m_waiting) s->m_removed = true;
  EraseRemoved();
}

bool Animation::Report(size_t index) {
  // The callback may stop or remove the state, or destroy this component.
  Ref<Animation> self(this);
  auto keep = m_states[index];
  auto callback = onClipEnd;
  Guarded("animation clip end", [&] { callback(*keep); });
  return static_cast<bool>(self);
}

void Animation::Awake() { EnsureClips(); }

void Animation::OnEnable() {
  ActiveList<Animation>::Current().Add(this);
  EnsureClips();
  if (playAutomatically && clip && !isPlaying()) Play(clip->name);
}

void Animation::OnDisable() { ActiveList<Animation>::Current().Remove(this); }

}  // namespace engine
