/*
 * Keeps an on/off state per toggle and lets a group switch its members off, using a list of the
 * enabled toggles held in the engine's current service state. A click goes through SetValue, which
 * turns off the group's other listed toggles before it updates its own widget and runs onChange.
 */
#include "engine/widgets/Toggle.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
struct ToggleList {
  std::vector<Toggle*> toggles;
};
ToggleList& Toggles() { return Engine::CurrentServiceState<ToggleList>(); }
}  // namespace

void Toggle::Awake() {
  if (m_started) return;
  m_started = true;
  m_value = startsActive;
  if (Widget* w = activeSprite.Get()) w->SetAlpha(m_value ? 1.0f : 0.0f);
}

void Toggle::OnEnable() { Toggles().toggles.push_back(this); }
void Toggle::OnDisable() { std::erase(Toggles().toggles, this); }

Toggle* Toggle::GetActiveToggle(int group) {
  for (Toggle* t : Toggles().toggles)
    if (t->group == group && t->m_value) return t;
  return nullptr;
}

void Toggle::SetValue(bool value) {
  if (value == m_value) return;
  m_value = value;
  if (value && group != 0) {
    // A copy of references, because each SetValue(false) runs callbacks that may change the list.
    std::vector<Ref<Toggle>> others(Toggles().toggles.begin(), Toggles().toggles.end());
    for (auto& r : others)
      if (Toggle* t = r.Get(); t && t != this && t->group == group) t->SetValue(false);
  }
  if (Widget* w = activeSprite.Get()) w->SetAlpha(value ? 1.0f : 0.0f);
  EventDelegate::Execute(onChange, gameObject(), m_value);
}

void Toggle::OnClick() {
  if (!enabled()) return;
  if (m_value && group != 0 && !optionCanBeNone) return;
  SetValue(!m_value);
}

}  // namespace engine
