#pragma once
// The button bar of an item information popup (a direct child of the popup
// part): up to three buttons (left, centre, right), each with a label, an
// action on the bar's item and a flag that closes the popup after it, and the
// forge shortcut panel. The default set is Sell on the right and, for
// equipment, Equip or Release in the centre with the forge panel; a caller
// that wants its own buttons asks for the custom set and adds them.
//
// The actions check what they can locally, ask where a question is due and
// send one item request; the popup does not wait for the answer (the item
// store's refresh redraws it).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "masterdata/types/Type_UIGameString.h"

namespace engine {
class GameObject;
class Table;
}  // namespace engine
class GItem;
class GUIKavraFont;
class GUIPopupForgeInfo;

class GUIPopupButtonCtrl : public engine::Behaviour {
 public:
  enum class Type_PopupButton : int32_t { Default = 0, Custom = 1, Max = 2 };
  using ItemAction = std::function<void(const std::shared_ptr<GItem>&)>;

  std::string equipSoundFileName = "SO_Ui_Item_Equip_01";
  std::string unEquipSoundFileName = "SO_Ui_Item_Drop_01";
  engine::Ref<engine::GameObject> ButtonLeft;
  engine::Ref<GUIKavraFont> TextLeft;
  engine::Ref<engine::GameObject> ButtonCenter;
  engine::Ref<GUIKavraFont> TextCenter;
  engine::Ref<engine::GameObject> ButtonRight;
  engine::Ref<GUIKavraFont> TextRight;
  engine::Ref<GUIPopupForgeInfo> Smith;
  engine::Ref<engine::Table> ButtonTable;
  BOOST_DESCRIBE_CLASS(GUIPopupButtonCtrl, (),
                       (equipSoundFileName, unEquipSoundFileName, ButtonLeft, TextLeft, ButtonCenter, TextCenter,
                        ButtonRight, TextRight, Smith, ButtonTable),
                       (), ())

  ItemAction ActionLeft;
  bool m_CompleteCloseLeft = false;
  ItemAction ActionCenter;
  bool m_CompleteCloseCenter = false;
  ItemAction ActionRight;
  bool m_CompleteCloseRight = false;

  // The bar acts on `item`: the actions are cleared, then the set of `type`.
  void SetInfo(Type_PopupButton type, const std::shared_ptr<GItem>& item);
  void SetType(Type_PopupButton type, const std::shared_ptr<GItem>& item);
  void SetItemFunction(const std::shared_ptr<GItem>& item);
  void Forge(const std::shared_ptr<GItem>& item);
  void SetEquipFunction(const std::shared_ptr<GItem>& item);

  // Shows the button with its label and action (the sound is kept by callers'
  // templates, not played here).
  void SetLeft(Type_UIGameString text, ItemAction action, bool isCompleteClose, const std::string& buttonSound = {});
  void SetCenter(Type_UIGameString text, ItemAction action, bool isCompleteClose,
                 const std::string& buttonSound = {});
  void SetRight(Type_UIGameString text, ItemAction action, bool isCompleteClose, const std::string& buttonSound = {});
  void SetActive(bool leftActive, bool centerActive, bool rightActive);
  void ResetAction();
  // The popup's refresh: the equip button follows the item's equipped state.
  void SetUpdate(const std::shared_ptr<GItem>& item);

  // Press handlers of the three buttons.
  void LeftButton();
  void CenterButton();
  void RightButton();

  // The default actions.
  void Equip(const std::shared_ptr<GItem>& item);
  void Sell(const std::shared_ptr<GItem>& item);
  void SellConfirmDivide();
  void SellConfirm(int32_t count);
  void SellConfirmNonStackable();
  // Closes the popup's window through the popup part on the bar's parent.
  void Close();

  const std::shared_ptr<GItem>& GetItem() const { return m_Item; }
  Type_PopupButton GetButtonType() const { return m_Type; }
  // The centre action is the bar's own Equip.
  bool CenterIsEquip() const { return m_CenterIsEquip; }

 private:
  void SetButton(engine::GameObject* button, GUIKavraFont* label, Type_UIGameString text);
  void Press(const ItemAction& action, bool close);
  void Reposition();

  std::shared_ptr<GItem> m_Item;
  // The item and slot the sell question was asked for: a confirm sells only
  // while that slot still holds that item.
  uint64_t m_SellObjectId = 0;
  Type_PopupButton m_Type = Type_PopupButton::Default;
  bool m_CenterIsEquip = false;
};
