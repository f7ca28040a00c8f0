/*
 * Holds the tweens of an engine and steps them together. Add puts them in m_tweens, AdvanceFrame
 * passes each the scaled or the real time step, and Compact then drops those that have ended or
 * moved into a sequence. The Kill calls work on copied lists, because the callbacks they set off
 * may add tweens or kill others. m_walks holds Compact back while a walk is on.
 */
#include "engine/tween/TweenDriver.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Guarded.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {
// The running engine's tweens, kept from their first lookup until they go with
// the engine: every tween started asks for them.
Engine* g_keptEngine = nullptr;
// Set and cleared together with g_keptEngine, so a matching engine means this pointer is valid.
TweenDriver* g_kept = nullptr;
}  // namespace

TweenDriver::~TweenDriver() {
  // A later engine may get the same address; without this, Current would then hand out the
  // destroyed driver.
  if (g_kept == this) g_kept = nullptr, g_keptEngine = nullptr;
}

TweenDriver& TweenDriver::Current() {
  Engine* e = Engine::Current();
  if (e && e == g_keptEngine) return *g_kept;
  TweenDriver& driver = Engine::CurrentServiceState<TweenDriver>();
  if (e) g_keptEngine = e, g_kept = &driver;
  return driver;
}

const std::shared_ptr<Tween>& TweenDriver::Add(const std::shared_ptr<Tween>& tween) {
  // A tween listed twice would advance twice a frame.
  if (tween && std::find(m_tweens.begin(), m_tweens.end(), tween) == m_tweens.end()) m_tweens.push_back(tween);
  return tween;
}

bool TweenDriver::Matches(const Tween& t, const Object* target) const {
  if (!target) return true;
  const Object* own = t.target();
  if (own == target) return true;
  // Transform tweens carry the transform as their target, so a game object has to match through
  // it.
  if (const auto* go = dynamic_cast<const GameObject*>(target)) return own == go->transform();
  return false;
}

int TweenDriver::Kill(const Object* target, bool complete) {
  int n = 0;
  // Each tween is checked again, since a callback from an earlier Kill may have ended it; such a
  // tween is not counted.
  for (auto& t : ActiveTweens(target))
    if (t->isActive()) {
      t->Kill(complete);
      ++n;
    }
  Compact();
  return n;
}

int TweenDriver::KillById(int64_t id, bool complete) {
  std::vector<std::shared_ptr<Tween>> hit;
  for (auto& t : m_tweens)
    if (t->isActive() && !t->isNested() && t->id() == id) hit.push_back(t);
  for (auto& t : hit) t->Kill(complete);
  Compact();
  return static_cast<int>(hit.size());
}

int TweenDriver::KillAll(bool complete) { return Kill(nullptr, complete); }

void TweenDriver::PauseAll() {
  for (auto& t : m_tweens)
    if (t->isActive()) t->Pause();
}

void TweenDriver::PlayAll() {
  for (auto& t : m_tweens)
    if (t->isActive()) t->Play();
}

std::vector<std::shared_ptr<Tween>> TweenDriver::ActiveTweens(const Object* target) const {
  std::vector<std::shared_ptr<Tween>> out;
  for (auto& t : m_tweens)
    if (t->isActive() && !t->isNested() && Matches(*t, target)) out.push_back(t);
  return out;
}

size_t TweenDriver::activeCount() const {
  return static_cast<size_t>(std::count_if(m_tweens.begin(), m_tweens.end(),
                                           [](auto& t) { return t->isActive() && !t->isNested(); }));
}

void TweenDriver::Compact() {
  // Erasing would shift the tweens under the index of the running loop; AdvanceFrame compacts when
  // it is done.
  if (m_walks > 0) return;
  std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return !t->isActive() || t->isNested(); });
}

void TweenDriver::Advance(float dt) { AdvanceFrame(dt, dt); }

void TweenDriver::AdvanceFrame(float scaledDt, float unscaledDt) {
  // Callbacks may add or kill tweens: the list is not compacted during the
  // walk, and tweens added meanwhile wait for the next frame.
  const size_t n = m_tweens.size();
  // A count, not a flag: if a callback advances the driver again, the inner call's end leaves the
  // outer walk protected.
  ++m_walks;
  for (size_t i = 0; i < n; ++i) {
    // An Add from a callback may reallocate m_tweens, but the tween itself stays where it is.
    Tween* t = m_tweens[i].get();
    // A tween whose callback throws is reported; the walk goes on.
    if (t->isActive() && !t->isNested())
      Guarded("tween", [&] { t->Advance(t->ignoresTimeScale() ? unscaledDt : scaledDt); });
  }
  --m_walks;
  Compact();
}

}  // namespace engine
