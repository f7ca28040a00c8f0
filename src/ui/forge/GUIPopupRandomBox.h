#pragma once
// The information popup of the bag's consumable tab: card packs, item boxes,
// consumables and buff items. It shows the item (icon, rarity, name, required
// level, job limit, stack and description), a protect toggle, a centre button
// that opens or uses the item and a sell button. Opening a pack or a box asks
// the server (CARD_RANDOMBOX, ITEM_RANDOMBOX); the answer starts the draw
// windows. Using asks USE_ITEM_CONSUME or USE_ITEM_BUFF; selling ITEM_SELL.
//
// The part lives in one of two shells (left, right) on the template
// "Popup_RandomBox". A shell keeps the last item and a custom centre button
// (the storage's "Send"): every refresh of the item store fills the part again
// and puts the custom button back, so a refresh never turns it into "Open".

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/framework/GUIWindowBase.h"

class GItem;
class GUIItemSlot;
class GUIKavraFont;
class GUIPopupProtect;
namespace engine {
class Table;
}

class GUIPopupRandomBox : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> ItemGrade;
  engine::Ref<GUIKavraFont> ItemName;
  engine::Ref<engine::GameObject> ItemSlotDummy;
  engine::Ref<GUIKavraFont> LevelLimit;
  engine::Ref<GUIKavraFont> JobLimit;
  engine::Ref<GUIKavraFont> JobLimit_Red;
  engine::Ref<GUIKavraFont> CountValue;
  engine::Ref<GUIKavraFont> ItemStory;
  engine::Ref<engine::GameObject> BtnCenter;
  engine::Ref<GUIKavraFont> BtnCenterLabel;
  engine::Ref<engine::GameObject> BtnRight;
  engine::Ref<engine::Table> BtnTable;
  engine::Ref<GUIPopupProtect> Protect;
  BOOST_DESCRIBE_CLASS(GUIPopupRandomBox, (),
                       (ItemGrade, ItemName, ItemSlotDummy, LevelLimit, JobLimit, JobLimit_Red, CountValue, ItemStory,
                        BtnCenter, BtnCenterLabel, BtnRight, BtnTable, Protect),
                       (), ())

  using ClickAction = std::function<void(const std::shared_ptr<GItem>&)>;

  void SetInfo(const std::shared_ptr<GItem>& item);
  void SetCenterButtonDefault();
  void SetCenterButtonCustom(const std::string& caption, ClickAction act);
  // Bound in the template: the centre button, the sell button, the close control.
  void Open();
  void Sell();
  void CloseButton();
  void onClose() override;

  // The largest number of boxes opened at once: n × ItemCount ≤ 10, at least
  // one (a box that alone yields more than ten opens one at a time).
  static int32_t OpenCount(const GItem& item);

  const std::shared_ptr<GItem>& Item() const { return m_Item; }
  GUIItemSlot* RealItemSlot() const { return m_RealItemSlot.Get(); }
  int32_t TempCount() const { return m_TempCount; }

 private:
  void ItemOpenEvent(const std::shared_ptr<GItem>& item);
  void CardPackConfirm();
  void BoxConfirm(int32_t count);
  void ConsumeConfirm(int32_t count);
  void BuffConfirm();
  void SellConfirm(int32_t count);
  // The item shown, when the bag still holds it at its slot; else the OK box.
  std::shared_ptr<GItem> StillInBag() const;
  void RepositionButtons();

  engine::Ref<GUIItemSlot> m_RealItemSlot;
  std::shared_ptr<GItem> m_Item;
  ClickAction ClickEvent;
  int32_t m_TempCount = 0;
};

class GUIWndRandomBoxShell : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;

  // Keeps the item, fills the part and returns it (a caller may then set a
  // custom centre button).
  GUIPopupRandomBox* Show(const std::shared_ptr<GItem>& item);
  using GUIWindow::Show;
  // Fills the part again with the last item, its custom centre button kept.
  void UpdatePopup();
  void SetCenterButtonCustom(const std::string& caption, GUIPopupRandomBox::ClickAction act);
  void SetCenterButtonDefault();
  GUIPopupRandomBox* Part() const { return m_RandomBox.Get(); }

 protected:
  explicit GUIWndRandomBoxShell(const engine::Vector3& partPosition) : m_PartPosition(partPosition) {}

 private:
  struct CustomButton {
    std::string caption;
    GUIPopupRandomBox::ClickAction act;
  };
  engine::Ref<GUIPopupRandomBox> m_RandomBox;
  std::shared_ptr<GItem> m_PrevItem;
  std::optional<CustomButton> m_Custom;
  engine::Vector3 m_PartPosition;
};

class GUIWndRandomBoxLeft : public GUIWndRandomBoxShell {
 public:
  GUIWndRandomBoxLeft() : GUIWndRandomBoxShell(engine::Vector3(-229, -41, 0)) {}
};

class GUIWndRandomBoxRight : public GUIWndRandomBoxShell {
 public:
  GUIWndRandomBoxRight() : GUIWndRandomBoxShell(engine::Vector3(365, -41, 0)) {}
};
