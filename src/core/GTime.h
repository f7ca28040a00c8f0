#pragma once
// Owner of the global time scale. Parts of the game that slow down or stop the
// game open a request and end it; the slowest open request is in force (1 when
// none is open). Only the request in force ages, by unscaled time, so a timed
// slow-down that is overruled by a slower one waits until it is in force again.
// Requests are handles owned by their openers, who end untimed ones themselves.
// Also keeps the game's own accumulated time and a smoothed frame time.

#include <memory>
#include <vector>

#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "core/GTimeScaleInfo.h"

class GTime : public GSingletoneByComponent<GTime> {
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::GameTime;
  using Request = std::shared_ptr<GTimeScaleInfo>;

  // A request that lasts until EndTimeScale.
  Request StartTimeScale(float timeScale);
  // A request that ends by itself after `durationTime` seconds of unscaled time in force.
  Request AddTimeScale(float timeScale, float durationTime);
  // Ends a request; one that is not open only warns.
  void EndTimeScale(const Request& info);
  // Orders the requests (slowest first) and applies the slowest.
  void Sort();

  float DeltaTimeUpdate();
  float GetAverageDeltaTime() const { return m_AverageDeltaTime; }
  float EditorModeDeltaTime() const { return m_DeltaTime; }
  float GetNowTime() const { return m_NowTime; }
  const Request& GetCurrentTimeScale() const { return m_CurrentTimeScale; }
  size_t GetRequestCount() const { return m_TimeScaleList.size(); }

  void Update() override;
  void LateUpdate() override;

 private:
  std::vector<Request> m_TimeScaleList;
  Request m_CurrentTimeScale;
  float m_LastFrame = 0;
  float m_CurrentFrame = 0;
  float m_SystemDelta = 0;
  float m_AverageDeltaTime = 0;
  float m_NowTime = 0;
  float m_DeltaTime = 0;
};
