#pragma once
// The item information popups beside the lists: a left and a right item
// window, so that an item can be shown next to the one it is compared with,
// and a left and a right random-box window.
//
// Contract:
// - Opening a popup closes and reopens its window (its whole show runs again
//   at the new position with the new item) and keeps the manager registered
//   exactly once with the item store's refresh callbacks, so that an item
//   change refreshes every visible popup with the item it last showed.
// - HideItemPopup is the only call that unregisters; it closes the visible
//   windows and forgets them; a window already closed on its own (the back key)
//   stays remembered.
// - The random-box windows keep a caller's custom centre button across those
//   refreshes. Main thread only.

#include <cstdint>
#include <memory>

#include "core/GSingletoneByClass.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "ui/widgets/Type_ItemPopup.h"

class GItem;
namespace engine {
class Component;
}

class GItemPopupMgr : public GSingletoneByClass<GItemPopupMgr> {
 public:
  // The popup's button control, or null (no item, or another side).
  engine::Component* ShowItemPopup(Type_ItemPopup type, const std::shared_ptr<GItem>& item,
                                   const engine::Vector3& initPos);
  // The random-box part, or null.
  engine::Component* ShowRandomPopup(Type_ItemPopup type, const std::shared_ptr<GItem>& item);
  void HideItemPopup();
  // Refreshes the visible popups (the item store's refresh callback).
  void UpdateData();

  // Which windows the manager last opened.
  bool m_LeftPopup = false;
  bool m_RightPopup = false;
  bool m_RandomBoxPopupRight = false;
  bool m_RandomBoxPopupLeft = false;

  void OnDestroyInstance() override;

 private:
  friend class GSingletoneByClass<GItemPopupMgr>;
  GItemPopupMgr();
  void Register();
  void Unregister();

  engine::Action m_Refresh;
};
