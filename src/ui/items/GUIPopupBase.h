#pragma once
// The base of the item popups: the part that shows one item with its title and
// big icon and owns the popup's button bar (ButtonCtrl, a child of the part).
// The icon is taken from the icon pool on the first SetInfo and given back by
// ClosePopup; UpdateData shows the item again.

#include <boost/describe/class.hpp>

#include <memory>

#include "ui/framework/GUIWndBase.h"

class GItem;
class GUIItemSlot;
class GUIKavraFont;
class GUIPopupButtonCtrl;

class GUIPopupBase : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> ItemSlotDummy;
  engine::Ref<GUIKavraFont> TitleName;
  engine::Ref<engine::GameObject> ScrollView;
  engine::Ref<engine::GameObject> ButtonDummy;
  engine::Ref<GUIPopupButtonCtrl> ButtonCtrl;
  BOOST_DESCRIBE_CLASS(GUIPopupBase, (), (ItemSlotDummy, TitleName, ScrollView, ButtonDummy, ButtonCtrl), (), ())

  void UpdateData() override;
  virtual void SetInfo(const std::shared_ptr<GItem>& itemInfo);
  // The icon back to the pool.
  virtual void ClosePopup();
  void FreeObject();
  // Closes the window that owns the part, kept for the next show.
  void CloseButton();
  GUIPopupButtonCtrl* GetButtonCtrl() const { return ButtonCtrl.Get(); }
  const std::shared_ptr<GItem>& GetItem() const { return m_Item; }
  GUIItemSlot* GetItemSlot() const { return m_RealItemSlot.Get(); }

 protected:
  std::shared_ptr<GItem> m_Item;
  engine::Ref<GUIItemSlot> m_RealItemSlot;
};
