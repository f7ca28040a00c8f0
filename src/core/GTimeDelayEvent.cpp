#include "core/GTimeDelayEvent.h"

#include "core/Time.h"

void GTimeDelayEvent::Start(float delayTime, std::function<void()> onCompleteFunc) {
  m_DelayTime = delayTime;
  m_CurrentTime = 0;
  m_OnCompleteFunc = std::move(onCompleteFunc);
  m_IsStart = true;
}

void GTimeDelayEvent::Update() {
  if (!m_IsStart) return;
  m_CurrentTime += Time::deltaTime();
  if (m_CurrentTime < m_DelayTime) return;
  // A copy: the callback may start the delay again with another callback.
  if (std::function<void()> f = m_OnCompleteFunc) f();
  m_IsStart = false;
}
