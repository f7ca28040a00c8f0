/*
 * Turns a count into per-pip changes by comparing it with the stored m_Amount, so only pips
 * between the old and the new count are touched. Initialize has to set the sizes and the starting
 * count before UpdateData can compare against them. In a forward row UpdateData then moves the
 * row's own filling effect, held in MyFx, to the next pip.
 */
#include "ui/hud/GUISlotEmptyOrFillMgr.h"

#include <algorithm>
#include <cmath>

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/anim/Animator.h"
#include "net/protocol/GPlayerData.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"
#include "world/avatar/GAvatar.h"

void GUISlotEmptyOrFillMgr::Awake() {
  m_FixedMaxSize = 10;
  for (const auto& pip : Data) GUtil::UGIsNull(pip, "GUISlotEmptyOrFillBase");
  m_Amount = 0;
  m_Max = 0;
}

GUISlotEmptyOrFillBase* GUISlotEmptyOrFillMgr::Pip(int32_t i) const {
  // Checks both the row size and the list size, so callers may loop to m_FixedMaxSize with a
  // shorter list; they skip a null result.
  if (i < 0 || i >= m_FixedMaxSize || static_cast<size_t>(i) >= Data.size()) return nullptr;
  return Data[static_cast<size_t>(i)].Get();
}

void GUISlotEmptyOrFillMgr::Initialize(int32_t amonut, int32_t curMax, int32_t fixedMax) {
  m_Amount = amonut;
  m_FixedMaxSize = fixedMax;
  m_Max = std::min(fixedMax, curMax);
  // With a fixed size of 10 and an amount of 3, a forward row fills pips 0 to 2 and a reversed one
  // pips 7 to 9.
  for (int32_t i = 0; i < m_FixedMaxSize; ++i)
    if (GUISlotEmptyOrFillBase* pip = Pip(i))
      pip->SetActive(m_IsReverse ? i >= m_FixedMaxSize - m_Amount : i < m_Amount);
  // A forward row with a maximum of 6 hides the empty pictures of pips 6 to 9. A reversed row
  // ignores the maximum and hides those of its unfilled pips.
  for (int32_t i = 0; i < m_FixedMaxSize; ++i)
    if (GUISlotEmptyOrFillBase* pip = Pip(i))
      pip->SetHide(m_IsReverse ? i < m_FixedMaxSize - m_Amount : i >= m_Max);
}

void GUISlotEmptyOrFillMgr::UpdateData(int32_t newAmount, int32_t /*otherVal*/) {
  const int32_t a = m_Amount, n = newAmount;
  if (m_IsReverse) {
    // Reversed rows empty from the low end: with size 10, going from 5 to 3 empties pips 5 and 6,
    // and going back fills the same two.
    if (a > n)
      for (int32_t i = m_FixedMaxSize - a; i <= m_FixedMaxSize - n - 1; ++i)
        if (GUISlotEmptyOrFillBase* pip = Pip(i)) pip->SetUpdate(false);
    if (a < n)
      for (int32_t i = m_FixedMaxSize - n; i <= m_FixedMaxSize - a - 1; ++i)
        if (GUISlotEmptyOrFillBase* pip = Pip(i)) pip->SetUpdate(true);
    m_Amount = n;
    return;
  }
  // Returning before HideFx lets a running filling effect play on instead of starting over.
  if (a == n) {
    m_Amount = n;
    return;
  }
  // The bounds are clamped to the row, but m_Amount keeps the raw count: going from 2 to -1
  // empties pips 0 and 1 and stores -1.
  if (a > n)
    for (int32_t i = std::max(0, n); i <= std::min(a, m_FixedMaxSize) - 1; ++i)
      if (GUISlotEmptyOrFillBase* pip = Pip(i)) pip->SetUpdate(false);
  if (a < n)
    for (int32_t i = std::max(0, a); i <= std::min(n, m_FixedMaxSize) - 1; ++i)
      if (GUISlotEmptyOrFillBase* pip = Pip(i)) pip->SetUpdate(true);
  HideFx();
  const int32_t next = std::max(0, n);
  if (next < m_Max) {
    // Must precede ShowFx, which copies m_TickTime into the effect's animator.
    SetRegenTime(1);
    GUISlotEmptyOrFillBase* pip = Pip(next);
    ShowFx(kNextFx, pip ? pip->GetWidget() : nullptr);
  }
  m_Amount = n;
}

void GUISlotEmptyOrFillMgr::SetRegenTime(float time) {
  if (time != 1.0f) {
    m_TickTime = time;
    return;
  }
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  const float interval = avatar ? static_cast<float>(avatar->RegenMP) * 0.001f : 0.0f;
  // A RegenMP of 4000 gives an interval of 4 and a speed of 0.5. Without an avatar the interval is
  // 0 and the division gives infinity, which the next test catches.
  const float speed = 2.0f / interval;
  // No regeneration (0) has no finite speed: the row falls back as for a too slow one.
  if (!std::isfinite(speed) || speed < 0.0001f) {
    GLog::LogWarning("TickTime.... Avatar does not have");
    m_TickTime = 1.0f;
    return;
  }
  m_TickTime = speed;
}

void GUISlotEmptyOrFillMgr::ShowFx(const std::string& fx, engine::Widget* widget) {
  HideFx();
  if (!GUIFxMgr::IsSafe()) return;
  MyFx = GUIFxMgr::Get()->AddFx(widget, fx, true, true, GUIFxMgr::eZLayer::eMax);
  if (MyFx)
    if (engine::Animator* anim = MyFx->GetAnimator()) anim->speed = m_TickTime;
}

void GUISlotEmptyOrFillMgr::HideFx() {
  if (!MyFx) return;
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(MyFx);
  MyFx.reset();
}

void GUISlotEmptyOrFillMgr::Clear() {
  for (const auto& ref : Data)
    if (GUISlotEmptyOrFillBase* pip = ref.Get()) pip->End();
  m_FxTimes.clear();
  HideFx();
}
