#pragma once
// The base of the item popups: the part that shows one item and owns the
// popup's button bar (ButtonCtrl, a child of the part). SetInfo keeps the item
// shown; UpdateData shows it again; ClosePopup lets the popup's sub-parts go
// when the window closes. The item information block, the option lines and the
// icon are the item windows' overrides.

#include <memory>

#include "ui/framework/GUIWndBase.h"

class GItem;
class GUIPopupButtonCtrl;

class GUIPopupBase : public GUIWndBase {
 public:
  engine::Ref<GUIPopupButtonCtrl> ButtonCtrl;

  void UpdateData() override;
  virtual void SetInfo(const std::shared_ptr<GItem>& itemInfo);
  virtual void ClosePopup() {}
  // Closes the window that owns the part, kept for the next show.
  void CloseButton();
  GUIPopupButtonCtrl* GetButtonCtrl() const { return ButtonCtrl.Get(); }
  const std::shared_ptr<GItem>& GetItem() const { return m_Item; }

 protected:
  std::shared_ptr<GItem> m_Item;
};
