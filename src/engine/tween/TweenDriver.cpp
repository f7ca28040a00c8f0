#include "engine/tween/TweenDriver.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenDriver& TweenDriver::Current() { return Engine::CurrentServiceState<TweenDriver>(); }

const std::shared_ptr<Tween>& TweenDriver::Add(const std::shared_ptr<Tween>& tween) {
  if (tween && std::find(m_tweens.begin(), m_tweens.end(), tween) == m_tweens.end()) m_tweens.push_back(tween);
  return tween;
}

int TweenDriver::Kill(const Object* target, bool complete) {
  int n = 0;
  for (auto& t : ActiveTweens(target))
    if (t->isActive()) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

int TweenDriver::KillAll(bool complete) { return Kill(nullptr, complete); }

std::vector<std::shared_ptr<Tween>> TweenDriver::ActiveTweens(const Object* target) const {
  std::vector<std::shared_ptr<Tween>> out;
  for (auto& t : m_tweens)
    if (t->isActive() && (!target || t->target() == target)) out.push_back(t);
  return out;
}

size_t TweenDriver::activeCount() const {
  return static_cast<size_t>(std::count_if(m_tweens.begin(), m_tweens.end(), [](auto& t) { return t->isActive(); }));
}

void TweenDriver::Advance(float dt) {
  // Over a copy: callbacks may add or kill tweens.
  std::vector<std::shared_ptr<Tween>> walk = m_tweens;
  for (auto& t : walk) t->Advance(dt);
  std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return !t->isActive(); });
}

}  // namespace engine
