#pragma once
// What a left or right item window holds of its popup: the information part
// (GUIPopupEquip) and the item it last showed, so that the window can show the
// item again when it changes. The window owns one; the part belongs to the
// window's object tree and is borrowed (none until SetPopup).

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

class GItem;
class GUIPopupEquip;
class GUIPopupButtonCtrl;

class GItemPopup {
 public:
  // Keeps `popup` and puts it at the local position `pos`.
  void SetPopup(GUIPopupEquip* popup, const engine::Vector3& pos);
  void SetActive(bool isActive);
  bool GetActive() const;
  void ClosePopup();
  // Gives the part's object back to the window manager's recycle pool.
  void FreeUI();
  // Shows `item` on the part and answers its button bar (none without a part).
  GUIPopupButtonCtrl* Show(const std::shared_ptr<GItem>& item);
  // Shows the item last shown again and refreshes the bar for it.
  void UpdatePopup();

  GUIPopupEquip* GetPopup() const { return m_Popup.Get(); }
  const std::shared_ptr<GItem>& GetPrevItem() const { return m_PrevItem; }

 private:
  engine::Ref<GUIPopupEquip> m_Popup;
  std::shared_ptr<GItem> m_PrevItem;
};
