/*
 * When its timer has run out, Update asks FindBestRangeInfo for a range and compares it with the
 * last one. That method turns the screen positions of the heads into one ratio, and FindRangeInfo
 * turns the ratio into a distance and then an index. Create starts the timer; until SetInfo has
 * built the ranges, Update does nothing.
 */
#include "presentation/camera/GCameraMonsterSeemsCtrl.h"

#include <algorithm>
#include <cmath>

#include "combat/GBattleConst.h"
#include "core/GLog.h"
#include "engine/Camera.h"
#include "presentation/camera/GGameCameraManager.h"
#include "world/objects/GObject.h"

bool GCameraMonsterSeemsCtrl::Create() {
  m_Timer.Start(GBattleConst::Get()->m_MonsterSeemsUpdateTime);
  ReStartDelayTime();
  return true;
}

void GCameraMonsterSeemsCtrl::SetInfo(const engine::Vector3& min, const engine::Vector3& max) {
  m_ListRangeInfo.clear();
  m_Min = min;
  m_Max = max;
  m_LastRangeInfo.reset();
  // Equal ends leave the list empty, which switches the checks off.
  if (min == max) return;
  const int count = static_cast<int>(GBattleConst::Get()->m_MonsterSeemsRangeCount);
  if (count <= 0) return;
  const engine::Vector3 step = (max - min) * (1.0f / static_cast<float>(count));
  // IsIn excludes the lower bound, so this extra range catches a distance equal to the minimum.
  // With distances 10 to 20 and a count of 2 the ranges are (0, 10], (10, 15] and (15, 20].
  m_ListRangeInfo.push_back({engine::Vector3::zero(), min});
  for (int i = 0; i < count; ++i)
    m_ListRangeInfo.push_back({min + step * static_cast<float>(i), min + step * static_cast<float>(i + 1)});
}

void GCameraMonsterSeemsCtrl::AddRangeCheckObject(GObject* obj) { m_CheckObjectList.emplace_back(obj); }

void GCameraMonsterSeemsCtrl::RemoveRangeCheckObject(GObject* obj) {
  // Removes the first match, so an object added twice must be removed twice.
  auto it = std::find_if(m_CheckObjectList.begin(), m_CheckObjectList.end(),
                         [obj](const engine::Ref<GObject>& r) { return r.Raw() == obj; });
  if (it != m_CheckObjectList.end()) m_CheckObjectList.erase(it);
}

bool GCameraMonsterSeemsCtrl::Update() {
  if (m_IsPause || m_ListRangeInfo.empty() || !m_Timer.IsFinish()) return false;
  std::optional<size_t> best = FindBestRangeInfo();
  // The first result after SetInfo becomes the baseline and is not reported as a change.
  if (!m_LastRangeInfo) {
    m_LastRangeInfo = best;
    m_Timer.ReStart();
    return false;
  }
  if (best && best != m_LastRangeInfo) {
    m_LastRangeInfo = best;
    return true;  // checked again at the next call, once the mode's move has ended
  }
  m_Timer.ReStart();
  return false;
}

engine::Vector3 GCameraMonsterSeemsCtrl::GetLastInfoMax() const {
  if (!m_LastRangeInfo || *m_LastRangeInfo >= m_ListRangeInfo.size()) return engine::Vector3::zero();
  return m_ListRangeInfo[*m_LastRangeInfo].m_Max;
}

std::optional<size_t> GCameraMonsterSeemsCtrl::FindBestRangeInfo() {
  if (m_CheckObjectList.empty()) return m_ListRangeInfo.empty() ? std::nullopt : std::optional<size_t>(0);
  GGameCameraManager* mgr = GGameCameraManager::GetIfSafe();
  engine::Camera* camera = mgr ? mgr->GetCamera() : nullptr;
  float ratio = 0;
  for (const auto& ref : m_CheckObjectList) {
    GObject* obj = ref.Get();
    if (engine::IsNullOrDestroying(obj)) {
      GLog::LogWarning("CheckObjectList object is null");
      continue;
    }
    if (!camera) continue;
    const engine::Vector3 v = camera->WorldToViewportPoint(obj->GetSocketWorldPos(Type_Socket::HeadMarkPosition));
    // The distance from the screen centre, 0 there and 1 at the edge: a head at (0.9, 0.6) gives
    // max(0.8, 0.2) = 0.8. The outermost head decides.
    const float r = std::max(2.0f * std::fabs(v.x - 0.5f), 2.0f * std::fabs(v.y - 0.5f));
    ratio = std::max(ratio, r);
  }
  if (ratio == 0) {
    GLog::LogWarning("bestFarPos is zero.");
    return std::nullopt;
  }
  return FindRangeInfo(ratio);
}

std::optional<size_t> GCameraMonsterSeemsCtrl::FindRangeInfo(float ratioPos) {
  if (m_CheckObjectList.empty()) {
    GLog::LogWarning("CheckObjectList size zero.");
    return std::nullopt;
  }
  if (m_ListRangeInfo.empty()) return std::nullopt;
  GGameCameraManager* mgr = GGameCameraManager::GetIfSafe();
  float d = mgr ? mgr->GetLookatInfo().z : 0.0f;
  // At distance 10 with m_SeemsRatio 0.9, a ratio of 1.1 asks for 10 + 10 * 0.2 = 12, and a ratio
  // of 0.5 for 6, before the limits apply.
  d = d + d * (ratioPos - m_SeemsRatio);
  d = d > m_Max.z ? m_Max.z : std::max(d, m_Min.z);
  for (size_t i = 0; i < m_ListRangeInfo.size(); ++i)
    if (m_ListRangeInfo[i].IsIn(d)) return i;
  return m_ListRangeInfo.size() - 1;
}
