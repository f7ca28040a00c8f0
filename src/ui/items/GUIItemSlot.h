#pragma once
// The one item icon of the interface: a pooled list item that shows an owned
// item (GItem) or a bare table row (DBC_Item) with a count, in one of four
// sizes (m_IconType), and routes a touch by its selection state.
//
// Contract:
// - Every fill starts by blanking the slot: all marks hidden and the slot
//   unlocked; an owner that locks a slot does so after filling it.
// - At most one of ItemInfo and ItemInfoByMdb is set. The item and the row
//   belong to the item store and the table cache; the three callbacks to the
//   owner window; the slot owns only its textures, given back to the texture
//   pool when the slot returns to the template pool (OnFree).
// - Every widget reference comes from the slot's template and may be absent
//   in a size: every show and hide skips an absent part.
// Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/widgets/itemslot/GItemSlotType.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"
#include "ui/widgets/Type_ItemSlotState.h"

class DBC_Item;
class GItem;
class GUIKavraFont;
namespace engine {
class GameObject;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace engine

class GUIItemSlot : public GUIScrollViewItemBase {
 public:
  using ItemAction = std::function<void(const std::shared_ptr<GItem>&)>;
  using ReturnAction = std::function<bool()>;

  GItemSlotType m_IconType = GItemSlotType::None;
  engine::Ref<engine::GameObject> ItemGroup;
  engine::Ref<engine::TextureWidget> ItemIcon;
  engine::Ref<engine::GameObject> CardGroup;
  engine::Ref<engine::TextureWidget> CardIcon;
  engine::Ref<engine::GameObject> HolystoneGroup;
  engine::Ref<engine::TextureWidget> HolystoneIcon_Spell;
  engine::Ref<engine::TextureWidget> HolystoneIcon_Holy;
  engine::Ref<engine::Sprite> GradeBG;
  engine::Ref<GUIKavraFont> ItemGrade;
  engine::Ref<engine::GameObject> Level;
  engine::Ref<GUIKavraFont> LevelText;
  engine::Ref<engine::GameObject> ProtectOn;
  engine::Ref<engine::GameObject> Equip;
  engine::Ref<engine::GameObject> SlotEquip;
  engine::Ref<engine::GameObject> New;
  engine::Ref<engine::GameObject> LimitBG;
  engine::Ref<GUIKavraFont> LitmitText;
  engine::Ref<engine::GameObject> DarkImage;
  engine::Ref<engine::GameObject> Intensify;
  engine::Ref<GUIKavraFont> IntensifyText;
  engine::Ref<engine::GameObject> ItemNumber;
  engine::Ref<GUIKavraFont> ItemNumberText;
  engine::Ref<engine::GameObject> Select;
  engine::Ref<engine::GameObject> ShowGroup;
  engine::Ref<engine::Widget> TopWidget;
  BOOST_DESCRIBE_CLASS(GUIItemSlot, (),
                       (m_IconType, ItemGroup, ItemIcon, CardGroup, CardIcon, HolystoneGroup, HolystoneIcon_Spell,
                        HolystoneIcon_Holy, GradeBG, ItemGrade, Level, LevelText, ProtectOn, Equip, SlotEquip, New,
                        LimitBG, LitmitText, DarkImage, Intensify, IntensifyText, ItemNumber, ItemNumberText, Select,
                        ShowGroup, TopWidget),
                       (), ())

  ItemAction m_Action;
  std::function<void()> m_ClickAction;
  ReturnAction m_CheckAction;
  Type_ItemSlotState m_State = Type_ItemSlotState::None;
  bool isLock = false;

  // --- filling
  void SetValue(const ObjectArray&) override {}
  void OnFree() override;
  // An owned item; none empties the slot.
  virtual void SetInfo(const std::shared_ptr<GItem>& itemInfo);
  // A table row shown with a count; none empties the slot (item and row).
  virtual void SetInfoMdb(const DBC_Item* item, int32_t count);
  // The row of the id; false (warned, the slot emptied) without one.
  bool SetInfobyTableId(int32_t id, int32_t count);
  virtual void SetEmpty();
  void SetIconType(GItemSlotType type) { m_IconType = type; }

  // --- behaviour
  // None also drops the three callbacks.
  void SetState(Type_ItemSlotState type);
  void SetClickAction(std::function<void()> action) { m_ClickAction = std::move(action); }
  void SetCheckAction(ReturnAction action) { m_CheckAction = std::move(action); }
  void AddSlotAction(ItemAction action) { m_Action = std::move(action); }
  void SetSimplePopup();
  // Touchable or not; nothing visible changes.
  void SetColliderStatus(bool isCanClick) { isLock = !isCanClick; }
  // Only with a dark cover in the template: cover and banner shown as locked,
  // the banner's text, the equip marks hidden.
  void SetLock(bool lock, const std::string& whyText);
  void SetForceSelect();
  void SetNonSelect();
  void SetForceDiactiveNewIcon();
  engine::Widget* GetWidget() const { return TopWidget.Get(); }

  // --- touch
  void SlotAction();
  // Toggles the selection mark unless the item rules refuse (showing why).
  bool SlotSelect(bool lockAllow);
  void OnSimplePopup();
  // Selects or deselects the item in the bag selection and toggles the mark,
  // unless the item rules refuse (showing why, locked items included).
  void ToggleInventorySelect();

  // --- reading
  Type_ItemSlotState GetState() const { return m_State; }
  GItemSlotType GetIconType() const { return m_IconType; }
  const std::shared_ptr<GItem>& ItemInfo() const { return m_ItemInfo; }
  const DBC_Item* ItemInfoByMdb() const { return m_ItemInfoByMdb; }
  // The selection mark is shown.
  bool IsSelected() const;
  void SetSelected(bool selected);

  // The amount by which `item` beats what is worn in its slot (soul counted
  // once), 0 when it does not or when its slot takes no part.
  static int32_t BetterThanEquipped(const GItem& item);

 protected:
  // Hides every part and unlocks the slot.
  void ResetActive();
  void SetIcon(const DBC_Item& row);
  void SetProtect(const GItem& item);
  void SetCannotUse(const GItem& item);
  void SetIntensify(const GItem& item);
  void SetStackCount(bool stackable, int32_t count);
  void SetSelection(const GItem& item);
  void SetGradeLabel(int32_t tableId, int32_t rare);
  void SetGradeFrame(int32_t rare);
  void SetEquipMarks(const GItem& item);
  void SetLevel(const GItem& item);

  std::shared_ptr<GItem> m_ItemInfo;
  const DBC_Item* m_ItemInfoByMdb = nullptr;
};
