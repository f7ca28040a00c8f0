#pragma once
// The look-at mode's framing of battle monsters: the span between the mode's
// min and max info is cut into ranges; every few seconds the heads of the
// objects to keep in view are measured on screen, and when the distance they
// ask for falls into another range, that range is reported (the mode then
// moves to its upper end).
//
// Objects are held weakly: one destroyed while listed is warned about at
// each check and skipped.

#include <optional>
#include <vector>

#include "core/GTimer.h"
#include "engine/Math.h"
#include "engine/Object.h"

class GObject;

class GCameraMonsterSeemsCtrl {
 public:
  struct RangeInfo {
    engine::Vector3 m_Min;
    engine::Vector3 m_Max;
    bool IsIn(float distance) const { return m_Min.z < distance && distance <= m_Max.z; }
    const engine::Vector3& GetMin() const { return m_Min; }
    const engine::Vector3& GetMax() const { return m_Max; }
  };

  GTimer m_Timer;
  engine::Vector3 m_Min;
  engine::Vector3 m_Max;
  float m_SeemsRatio = 0.9f;
  std::optional<size_t> m_LastRangeInfo;  // index into m_ListRangeInfo
  std::vector<RangeInfo> m_ListRangeInfo;  // nearest first
  std::vector<engine::Ref<GObject>> m_CheckObjectList;
  bool m_IsPause = false;

  bool Create();
  void ReStartDelayTime() { m_Timer.ReStart(); }
  void SetInfo(const engine::Vector3& min, const engine::Vector3& max);
  void AddRangeCheckObject(GObject* obj);
  void RemoveRangeCheckObject(GObject* obj);
  void SetPause(bool isPause) { m_IsPause = isPause; }
  // True when another range was chosen in this call.
  bool Update();
  engine::Vector3 GetLastInfoMax() const;
  const engine::Vector3& GetMinPos() const { return m_Min; }
  const engine::Vector3& GetMaxPos() const { return m_Max; }
  std::optional<size_t> FindBestRangeInfo();
  std::optional<size_t> FindRangeInfo(float ratioPos);
};
