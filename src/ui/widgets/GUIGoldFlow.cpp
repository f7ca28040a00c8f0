/*
 * Begin stores the target and starts Count, which waits out the delay and then raises m_ShowAmount
 * once a frame, drawing through Show.
 */
#include "ui/widgets/GUIGoldFlow.h"

#include <algorithm>
#include <string>

#include "core/GFormat.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void GUIGoldFlow::OnEnable() {
  m_label.Reset(GetComponent<GUIKavraFont>());
  Show(0);
}

void GUIGoldFlow::Show(int value) {
  GUIKavraFont* label = m_label.Get();
  if (!label) return;
  label->SetText(m_IsTime ? GFormat::Format("{0:00}", value) : std::to_string(value));
}

void GUIGoldFlow::Begin(int amount, float delayTime, bool isTime) {
  SetValue(amount, delayTime, isTime);
  m_ShowAmount = 0;
  StartCoroutine(Count());
}

engine::Routine GUIGoldFlow::Count() {
  co_await engine::WaitForSeconds{m_DelayTime};
  const float speed = m_Duration > 0 ? static_cast<float>(m_GoldAmount) / m_Duration : 0.0f;
  for (;;) {
    // Ends only once the count has passed the amount; the min below hides the overshoot.
    if (m_ShowAmount > m_GoldAmount) {
      Show(m_GoldAmount);
      co_await engine::NextFrame{};
      co_return;
    }
    // For 1000 in 0.4 seconds the speed is 2500, so a 0.025-second frame adds 62. For 10 it would
    // add 0, hence the minimum of 1.
    const int step = std::max(1, static_cast<int>(speed * engine::Time::deltaTime()));
    m_ShowAmount += step;
    Show(std::min(m_ShowAmount, m_GoldAmount));
    co_await engine::NextFrame{};
  }
}
