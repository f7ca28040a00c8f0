#pragma once
// A callback after a delay of scaled game time, driven by its owner's per-frame
// Update. The started flag is cleared after the callback has run, so a callback
// that starts the delay again leaves it stopped.

#include <functional>

class GTimeDelayEvent {
 public:
  void Start(float delayTime, std::function<void()> onCompleteFunc);
  void Stop() { m_IsStart = false; }
  bool IsStart() const { return m_IsStart; }
  void Update();

 private:
  bool m_IsStart = false;
  float m_DelayTime = 0;
  float m_CurrentTime = 0;
  std::function<void()> m_OnCompleteFunc;
};
