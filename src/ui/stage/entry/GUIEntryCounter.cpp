#include "ui/stage/entry/GUIEntryCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
void Show(const engine::Ref<GUIKavraFont>& label, bool on) {
  if (GUIKavraFont* l = label.Get()) l->gameObject()->SetActive(on);
}
}  // namespace

void GUIEntryCounter::Begin(float fullTime, Callbacks callbacks, float delay) {
  Show(m_CountRed, false);
  Show(m_Count, true);
  m_IsStart = true;
  ++m_Generation;
  m_FullTime = fullTime;
  m_Callbacks = std::move(callbacks);
  m_AccruedTime = engine::Time::realtimeSinceStartup();
  m_Delay = delay;
  m_CallbackChecker.assign(m_Callbacks.size(), false);
  if (GUIKavraFont* count = m_Count.Get()) count->SetText(std::to_string(static_cast<int>(fullTime)));
}

void GUIEntryCounter::End() {
  m_IsStart = false;
  m_Callbacks.clear();
  m_CallbackChecker.clear();
}

void GUIEntryCounter::ShowNumber(int n) {
  const bool red = static_cast<float>(n) <= RED_LIMITTIME;
  Show(m_CountRed, red);
  Show(m_Count, !red);
  if (GUIKavraFont* label = (red ? m_CountRed : m_Count).Get()) label->SetText(std::to_string(n));
}

void GUIEntryCounter::Update() {
  if (engine::Sprite* image = m_CountImage.Get())
    image->transform()->Rotate(engine::Vector3{0, 0, ROT_SPEED * engine::Time::unscaledDeltaTime()});
  if (!m_IsStart) return;
  const float elapsed = engine::Time::realtimeSinceStartup() - m_AccruedTime;
  if (elapsed < m_Delay) return;
  // The digits fall a step each second from the full time; in the frame the
  // count begins (no time gone yet) the formula alone would give one more.
  const int full = static_cast<int>(m_FullTime);
  ShowNumber(std::clamp(static_cast<int>(std::floor(m_Delay + m_FullTime + 1 - elapsed)), 0, full));
  // A callback may end or restart the count-down: run over a copy, and stop
  // once the count is another.
  const Callbacks callbacks = m_Callbacks;
  const int generation = m_Generation;
  const float into = elapsed - m_Delay;
  for (size_t i = 0; i < callbacks.size(); ++i) {
    if (!m_IsStart || generation != m_Generation) return;
    if (m_CallbackChecker[i] || callbacks[i].first >= into) continue;
    m_CallbackChecker[i] = true;
    if (callbacks[i].second) callbacks[i].second();
  }
  if (m_IsStart && generation == m_Generation && elapsed > m_FullTime + m_Delay) End();
}
