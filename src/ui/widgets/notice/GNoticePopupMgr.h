#pragma once
// The queue of notice popups of the open field: offer-wall placements, better
// items, new card packs, attendance rewards and the account page come one at a
// time, highest priority first, while nothing asks the queue to pause.
//
// Contract:
// - At most one entry per kind; a second Add of a kind is warned about and
//   answers the queued one. Entries of equal priority keep their order.
// - Update runs every frame in the open field only: an entry begins when none
//   is on show, a finished one ends on the next frame, and the next begins on
//   the frame after. An entry on show is never displaced.
// - Pauses are counted per requester name (SetPause<T>, the class name of T):
//   the first pause hides the entry on show, the last resume shows it again,
//   and nothing moves while any is held. Nothing moves during the first second
//   of game time either.
// - Items are offered only once the item store has its first field load.
// Main thread only; lives for the whole run.

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/GLog.h"
#include "core/GSingletoneByClass.h"
#include "core/GTimer.h"
#include "core/GUseCountChecker.h"
#include "engine/TypeName.h"
#include "ui/widgets/notice/GNoticePopupBase.h"

class GItem;

class GNoticePopupMgr : public GSingletoneByClass<GNoticePopupMgr> {
 public:
  template <class T>
  T* Add() {
    if (T* queued = Find<T>()) {
      GLog::LogWarning("popup add fail. already popup type {0}", engine::ShortTypeName<T>());
      return queued;
    }
    auto made = std::make_shared<T>();
    T* raw = made.get();
    m_Popups.push_back(std::move(made));
    std::stable_sort(m_Popups.begin(), m_Popups.end(),
                     [](const auto& x, const auto& y) { return x->GetPriority() > y->GetPriority(); });
    return raw;
  }
  // The entry whose class is exactly T, or null.
  template <class T>
  T* Find() const {
    for (const auto& p : m_Popups) {
      const auto& entry = *p;
      if (typeid(entry) == typeid(T)) return static_cast<T*>(p.get());
    }
    return nullptr;
  }
  template <class T>
  void SetPause(bool isPause) {
    SetPause(engine::ShortTypeName<T>(), isPause);
  }
  void SetPause(const std::string& requester, bool isPause);

  void Update();
  bool CanUpdate();

  bool AddCompareItem(const std::shared_ptr<GItem>& newItem);
  bool RemoveCompareItem(const std::shared_ptr<GItem>& removeItem);
  void OnCompleteItem();
  void OnCompleteCardPack();
  void OnAttendanceComplete();
  void OnEventAttendanceComplete();
  bool AddAttendanceWindow();
  bool AddEventAttendanceWindow();
  void AddPlacement();
  void AddAccountInfo();

  GNoticePopupBase* CurrentPopup() const { return m_CurrentPopup.get(); }
  const std::vector<std::shared_ptr<GNoticePopupBase>>& Popups() const { return m_Popups; }
  bool IsPaused() const { return !m_PauseReqContent.IsEmpty(); }

  void OnCreateInstance() override;

  std::vector<std::shared_ptr<GNoticePopupBase>> m_Popups;
  GUseCountChecker<std::string> m_PauseReqContent;
  std::shared_ptr<GNoticePopupBase> m_CurrentPopup;
  GTimer m_CheckTimer;

 private:
  friend class GSingletoneByClass<GNoticePopupMgr>;
  GNoticePopupMgr() = default;
  template <class T>
  void Complete() {
    if (T* entry = Find<T>()) entry->SetComplete(true);
  }
};
