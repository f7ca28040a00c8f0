#pragma once
// GNewMarkMgr: the registry behind the "new" badges. For every badge kind
// (NewMarkType) it keeps one badge-info object that knows whether anything is
// new for that kind, and the observers (badge widgets) told whenever the kind
// changes. Managers, handlers and windows feed it with add, remove, modify and
// clear; the registry hands the data to the kind's info and then notifies the
// kind's observers in registration order.
//
// Lifetime: a plain singleton created on first use; it starts with no kinds.
// A kind comes into being (its info and its empty observer list together) on
// its first use of any operation and lives as long as the registry, which owns
// the infos. Observers are borrowed: a widget registers when it becomes active
// and unregisters when it becomes inactive; the same observer registered twice
// is told twice.
//
// Notifying walks a copy of the observer list taken when it starts, and tells
// each observer only while it is still registered, so an observer may
// register or unregister observers (its own window closing) while it is told.
// An info's add or remove may feed another kind; that inner call notifies its
// own observers before the outer kind's are told. Main thread only.

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "player/badges/GNewMarkInfo.h"
#include "player/badges/INewMarkNotify.h"
#include "player/badges/NewMarkType.h"

class GNewMarkMgr : public GSingletoneByClass<GNewMarkMgr> {
 public:
  void OnCreateInstance() override;

  void OnAddNewData(NewMarkType type, const std::any& customData = {});
  void OnRemoveNewData(NewMarkType type, const std::any& customData = {});
  // Notifies the kind's observers only: the data the info reads lives elsewhere.
  void OnModifyData(NewMarkType type, const std::any& customData = {});
  void ClearInfo(NewMarkType type);

  // The kind's info, made on first use; never null.
  GNewMarkInfo* GetInfo(NewMarkType type);
  // Makes the kind's info and observer list when it has none; its info.
  GNewMarkInfo* AddInfo(NewMarkType type);
  template <class T>
  T* GetInfoAs(NewMarkType type) {
    return dynamic_cast<T*>(GetInfo(type));
  }

  void RegObserver(NewMarkType type, INewMarkNotify* observer);
  // Removes the observer's first registration.
  void UnregObserver(NewMarkType type, INewMarkNotify* observer);
  void UpdateNotify(NewMarkType type);

  // The observers of a kind in registration order (empty for an unused kind).
  std::vector<INewMarkNotify*> GetObservers(NewMarkType type) const;

  // The registry, or null while it does not exist: widgets never create it.
  static GNewMarkMgr* IfExists() { return IsSafe() ? Get() : nullptr; }

 private:
  friend class GSingletoneByClass<GNewMarkMgr>;
  GNewMarkMgr() = default;
  static std::unique_ptr<GNewMarkInfo> MakeInfo(NewMarkType type);

  std::map<NewMarkType, std::vector<INewMarkNotify*>> m_Observers;
  std::map<NewMarkType, std::unique_ptr<GNewMarkInfo>> m_Infos;
};
