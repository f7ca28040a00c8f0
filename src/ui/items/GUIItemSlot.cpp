/*
 * Shows either an item object or a bare item row and turns touches into selection or actions.
 * SetInfo, SetInfoMdb and SetEmpty leave at most one of m_ItemInfo and m_ItemInfoByMdb set, and
 * each starts from ResetActive, so the setters that follow mostly just switch parts on. m_IconType
 * decides which marks an item gets. A touch enters at SlotAction, where m_State picks the
 * selection or custom action and m_ClickAction runs last.
 */
#include "ui/items/GUIItemSlot.h"

#include <algorithm>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "masterdata/types/Type_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "player/items/GItemIntensify.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIWindowItemSimplePopup.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "world/avatar/GAvatar.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* o = go.Get()) o->SetActive(shown);
}
template <class C>
void ShowObjectOf(const engine::Ref<C>& c, bool shown) {
  if (C* comp = c.Get()) comp->gameObject()->SetActive(shown);
}
void Text(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}

constexpr int32_t kGoldLevel = 30;      // reinforcement levels from here show in yellow
constexpr int32_t kGoldStoneLevel = 5;  // holy-stone table levels from here show in yellow
constexpr const char* kYellow = "[ffff00]";

// PhysicAp + MagicAp + SoulAp (or the Dp columns) of the row and its
// reinforcement row.
int32_t SlotValue(const GItem& item, bool attack) {
  const DBC_Item* row = item.ItemTable;
  if (!row) return 0;
  // A generic lambda, because the item row and the reinforcement row are different types with the
  // same column names. With attack values 100, 20 and 0 on the row and 10, 5 and 0 on its
  // reinforcement, the result is 135.
  auto sum = [attack](const auto& r) {
    return attack ? r.PhysicAp + r.MagicAp + r.SoulAp : r.PhysicDp + r.MagicDp + r.SoulDp;
  };
  int32_t value = sum(*row);
  if (const DBC_Item_Reinforcement* ext = item.ItemExtTable) value += sum(*ext);
  return value;
}

}  // namespace

// Releases the four texture widgets that SetIcon can fill, whichever of them the last item used.
void GUIItemSlot::OnFree() {
  GUIScrollViewItemBase::OnFree();
  for (const auto* tex : {&ItemIcon, &CardIcon, &HolystoneIcon_Spell, &HolystoneIcon_Holy})
    if (engine::TextureWidget* t = tex->Get()) GUITextureUtil::FreeIcon(t);
}

// Also lifts the lock, so SetLock has to be called after a fill, not before it.
void GUIItemSlot::ResetActive() {
  for (const auto* go : {&ShowGroup, &New, &Level, &ItemGroup, &CardGroup, &HolystoneGroup, &ProtectOn, &Equip,
                         &SlotEquip, &LimitBG, &DarkImage, &Intensify, &ItemNumber, &Select})
    Show(*go, false);
  for (const auto* tex : {&ItemIcon, &CardIcon, &HolystoneIcon_Spell, &HolystoneIcon_Holy}) ShowObjectOf(*tex, false);
  ShowObjectOf(ItemGrade, false);
  ShowObjectOf(GradeBG, false);
  isLock = false;
}

// A null item leaves the slot blank. An item without a table row skips the icon, counts as not
// stackable and uses table id 0 for the grade label.
void GUIItemSlot::SetInfo(const std::shared_ptr<GItem>& itemInfo) {
  m_ItemInfo = itemInfo;
  m_ItemInfoByMdb = nullptr;
  ResetActive();
  if (!itemInfo) return;
  const GItem& item = *itemInfo;
  if (const DBC_Item* row = item.ItemTable) SetIcon(*row);
  Show(New, item.m_IsNew);
  const bool stackable = item.ItemTable && item.ItemTable->Stackable;
  const int32_t tableId = item.ItemTable ? item.ItemTable->ID : 0;
  const auto rare = static_cast<int32_t>(item.GetRare());
  // The gain over worn equipment shows on Big and Small only, grade and level on Big and Medium
  // only, and the equip marks on Big only. HolyStone slots show no count either.
  switch (m_IconType) {
    case GItemSlotType::Big:
      SetProtect(item);
      SetCannotUse(item);
      SetIntensify(item);
      SetStackCount(stackable, item.GetStackCount());
      SetSelection(item);
      SetGradeLabel(tableId, rare);
      SetGradeFrame(rare);
      SetEquipMarks(item);
      SetLevel(item);
      break;
    case GItemSlotType::Medium:
      SetProtect(item);
      SetCannotUse(item);
      SetStackCount(stackable, item.GetStackCount());
      SetSelection(item);
      SetGradeLabel(tableId, rare);
      SetGradeFrame(rare);
      SetLevel(item);
      break;
    case GItemSlotType::Small:
      SetProtect(item);
      SetCannotUse(item);
      SetIntensify(item);
      SetStackCount(stackable, item.GetStackCount());
      SetSelection(item);
      break;
    case GItemSlotType::HolyStone:
      SetProtect(item);
      SetCannotUse(item);
      SetSelection(item);
      break;
    default: break;
  }
}

void GUIItemSlot::SetInfoMdb(const DBC_Item* item, int32_t count) {
  ResetActive();
  // A slot told to show no row shows nothing at all: a touch must not act on
  // the item it showed before.
  m_ItemInfo.reset();
  // A plain pointer that the slot does not own: the row must outlive its use here.
  m_ItemInfoByMdb = item;
  if (!item) return;
  SetIcon(*item);
  if (m_IconType == GItemSlotType::Big || m_IconType == GItemSlotType::Medium) SetGradeLabel(item->ID, item->Rare);
  SetGradeFrame(item->Rare);
  // Passing true skips the stackable test, so a count above 1 shows for any row.
  SetStackCount(true, count);
}

// An unknown id empties the slot, so that it does not go on showing the previous item, and returns
// false.
bool GUIItemSlot::SetInfobyTableId(int32_t id, int32_t count) {
  if (const DBC_Item* row = DBC_Item::GetById(id)) {
    SetInfoMdb(row, count);
    return true;
  }
  GLog::LogWarning("DBC_Item does not contain Id : {0}", id);
  SetEmpty();
  return false;
}

void GUIItemSlot::SetEmpty() {
  m_ItemInfo.reset();
  m_ItemInfoByMdb = nullptr;
  ResetActive();
}

// Turns on one of three groups. A card pack without CardImageUse falls through to the ordinary
// item icon; for a holy stone the same flag chooses between the two holy-stone textures.
void GUIItemSlot::SetIcon(const DBC_Item& row) {
  const auto type = static_cast<Type_Item>(row.ItemType);
  if (type == Type_Item::CardPack && row.CardImageUse) {
    Show(CardGroup, true);
    ShowObjectOf(CardIcon, true);
    GUITextureUtil::SetCardIcon(CardIcon.Get(), row.Icon);
  } else if (type == Type_Item::Holystone) {
    Show(HolystoneGroup, true);
    const auto& icon = row.CardImageUse ? HolystoneIcon_Spell : HolystoneIcon_Holy;
    ShowObjectOf(icon, true);
    GUITextureUtil::SetHolystoneIcon(icon.Get(), row.Icon, row.CardImageUse);
  } else {
    Show(ItemGroup, true);
    ShowObjectOf(ItemIcon, true);
    GUITextureUtil::SetItemIcon(ItemIcon.Get(), row.Icon, row.ItemType);
  }
  Show(ShowGroup, true);
}

void GUIItemSlot::SetProtect(const GItem& item) { Show(ProtectOn, item.HasFlags(ItemFlags::Protected)); }

// Marks the item only; isLock is untouched, so the slot still takes touches. Both checks write the
// same label, so the job text replaces the level text when both fail: a level 10 avatar sees only
// the job on a level 20 item of another job. A row with Job 0 fits every job.
void GUIItemSlot::SetCannotUse(const GItem& item) {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  const DBC_Item* row = item.ItemTable;
  if (!avatar || !row || item.UnLimit) return;
  if (avatar->Level < row->RequireLevel) {
    Show(LimitBG, true);
    if (GUIKavraFont* l = LitmitText.Get())
      l->SetText(Type_UIGameString::Item_DetailInfo_EquipLevel, std::to_string(row->RequireLevel));
    Show(DarkImage, true);
  }
  if (row->Job != 0 && row->Job != avatar->Job) {
    Show(LimitBG, true);
    const DBC_Type_Job* job = DBC_Type_Job::GetById(row->Job);
    if (GUIKavraFont* l = LitmitText.Get())
      l->SetText(Type_UIGameString::Item_DetailInfo_Job, job ? job->Name() : std::string());
    Show(DarkImage, true);
  }
}

// The gain over the item worn in the same slot, or 0 if there is none. Attack slots compare the Ap
// sums, others the Dp sums: 150 against 120 gives 30, 100 against 120 gives 0. An empty equipment
// slot or a worn item with a different Job value also gives 0, so no gain is shown.
int32_t GUIItemSlot::BetterThanEquipped(const GItem& item) {
  const DBC_Item* row = item.ItemTable;
  GItemMgr* items = GItemMgr::Get();
  if (!row || !items) return 0;
  const auto slot = static_cast<Type_EquipSlot>(row->SlotType);
  if (!GItemIntensify::isSateInfo(slot)) return 0;
  const auto& equip = items->GetEquip();
  auto worn = equip.find(slot);
  if (worn == equip.end() || !worn->second || !worn->second->ItemTable) return 0;
  if (worn->second->ItemTable->Job != row->Job) return 0;
  const bool attack = GItemIntensify::isAttackState(slot);
  const int32_t diff = SlotValue(item, attack) - SlotValue(*worn->second, attack);
  return diff > 0 ? diff : 0;
}

void GUIItemSlot::SetIntensify(const GItem& item) {
  const int32_t diff = BetterThanEquipped(item);
  if (diff <= 0) return;
  Show(Intensify, true);
  Text(IntensifyText, std::to_string(diff));
}

// Returns without hiding anything, relying on ResetActive having cleared an earlier count. A
// single item shows no number.
void GUIItemSlot::SetStackCount(bool stackable, int32_t count) {
  if (count <= 1 || !stackable) return;
  Show(ItemNumber, true);
  Text(ItemNumberText, std::to_string(count));
}

void GUIItemSlot::SetSelection(const GItem& item) {
  Show(Select, false);
  if (item.IsSelect) Show(Select, true);
}

void GUIItemSlot::SetGradeLabel(int32_t tableId, int32_t rare) {
  if (!DBC_Item::ShowsGradeLabel(tableId)) return;
  ShowObjectOf(ItemGrade, true);
  Text(ItemGrade, DBC_Type_ItemRare::ToColorString(rare));
}

void GUIItemSlot::SetGradeFrame(int32_t rare) {
  engine::Sprite* frame = GradeBG.Get();
  if (!frame) return;
  frame->gameObject()->SetActive(true);
  if (const DBC_Type_ItemRare* row = DBC_Type_ItemRare::GetById(rare)) frame->SetSpriteName(row->IconFrame);
}

void GUIItemSlot::SetEquipMarks(const GItem& item) {
  GItemMgr* items = GItemMgr::Get();
  // Only the player's own items: another player's equipment carries flags too.
  if (!items || items->FindItem(item.GetObjectId()).get() != &item) return;
  // Equipped takes precedence over the Equip1 to Equip4 flags, so at most one of the two marks is
  // turned on.
  if (item.HasFlags(ItemFlags::Equipped)) {
    Show(Equip, true);
    return;
  }
  if (item.HasFlags(ItemFlags::Equip1 | ItemFlags::Equip2 | ItemFlags::Equip3 | ItemFlags::Equip4))
    Show(SlotEquip, true);
}

// The item's own level comes first; a holy stone whose own level is 0 falls back to its row's
// level. Level 29 shows plain and 30 in yellow.
void GUIItemSlot::SetLevel(const GItem& item) {
  const DBC_Item* row = item.ItemTable;
  const int32_t level = item.ItemData ? item.ItemData->Level : 0;
  const auto category = static_cast<Type_ItemCategory>(row ? row->Category : 0);
  if (level != 0) {
    Show(Level, true);
    Text(LevelText, (level >= kGoldLevel ? kYellow : "") + std::to_string(level));
  } else if (row && category == Type_ItemCategory::Holystone) {
    Show(Level, true);
    Text(LevelText, (row->Level >= kGoldStoneLevel ? kYellow : "") + std::to_string(row->Level));
  }
  // Runs after the branch above and overrides it: an accessory of level 3 that requires level 40
  // shows 40. Medium slots hide the label again for these two categories.
  if (row && (category == Type_ItemCategory::Accessory || category == Type_ItemCategory::Avatar)) {
    Show(Level, true);
    Text(LevelText, std::to_string(row->RequireLevel));
    if (m_IconType == GItemSlotType::Medium) Show(Level, false);
  }
}

// None also drops the three callbacks, including the one from SetSimplePopup, so set callbacks
// after this call. Other states leave them alone.
void GUIItemSlot::SetState(Type_ItemSlotState type) {
  m_State = type;
  if (type != Type_ItemSlotState::None) return;
  m_CheckAction = nullptr;
  m_Action = nullptr;
  m_ClickAction = nullptr;
}

void GUIItemSlot::SetSimplePopup() { m_ClickAction = [this] { OnSimplePopup(); }; }

// Without a DarkImage the call does nothing and isLock keeps its value. Unlocking hides the same
// overlay and text background that SetCannotUse uses, so its marks disappear too, and the equip
// marks are hidden in both directions.
void GUIItemSlot::SetLock(bool lock, const std::string& whyText) {
  if (!DarkImage.Get()) return;
  Show(DarkImage, lock);
  Show(LimitBG, lock);
  Text(LitmitText, whyText);
  isLock = lock;
  Show(Equip, false);
  Show(SlotEquip, false);
}

void GUIItemSlot::SetForceSelect() { Show(Select, true); }
void GUIItemSlot::SetNonSelect() { Show(Select, false); }
void GUIItemSlot::SetForceDiactiveNewIcon() { Show(New, false); }

// The Select object's active flag is the slot's only record of its selection. A slot without that
// object therefore reads as not selected.
bool GUIItemSlot::IsSelected() const {
  engine::GameObject* mark = Select.Get();
  return mark && mark->activeSelf();
}

void GUIItemSlot::SetSelected(bool selected) { Show(Select, selected); }

// A locked slot ignores the touch. A slot with only a table row skips the check and the state
// switch and goes straight to the click action.
void GUIItemSlot::SlotAction() {
  if (isLock) return;
  if (std::shared_ptr<GItem> item = m_ItemInfo) {
    GItemMgr* items = GItemMgr::Get();
    // The check is asked only when the item is not yet in the bag selection, so it can refuse a
    // new selection but does not block taking one back.
    if (m_CheckAction && items) {
      const auto& selected = items->GetInventorySelects();
      const bool already = std::find(selected.begin(), selected.end(), item->GetSlot()) != selected.end();
      if (!already && !m_CheckAction()) return;
    }
    switch (m_State) {
      case Type_ItemSlotState::InventorySelectSellMode:
        // SlotSelect flips the mark first and returns false when the item rules refuse, in which
        // case the item store is not told.
        if (SlotSelect(false) && items) items->SetInventorySelect(item->GetSlot());
        break;
      case Type_ItemSlotState::InventorySelectMode:
        if (SlotSelect(true) && items) items->SetInventorySelect(item->GetSlot());
        break;
      case Type_ItemSlotState::StoreSelectMode:
        if (SlotSelect(true) && items) items->SetStoreSelect(item->GetSlot());
        break;
      case Type_ItemSlotState::Custom:
        if (m_Action) {
          ItemAction action = m_Action;  // the action may replace the slot's own
          action(item);
        }
        break;
      default: break;
    }
    // The action may have emptied the slot; the click action then has nothing left to act on.
    if (!m_ItemInfo && !m_ItemInfoByMdb) return;
  } else if (!m_ItemInfoByMdb) {
    return;
  }
  if (m_ClickAction) {
    // Called through a copy, because the click may clear or replace m_ClickAction, for example
    // through SetState, while it is still running.
    std::function<void()> click = m_ClickAction;
    click();
  }
}

// Changes the mark only; the caller passes the selection on to the item store. IsSelected is read
// before the flip, so the rules see the state the touch started from.
bool GUIItemSlot::SlotSelect(bool lockAllow) {
  if (GItemMessage::HasError(m_ItemInfo, IsSelected(), lockAllow)) return false;
  SetSelected(!IsSelected());
  return true;
}

// The direct route for slots that select without SlotAction: it does not look at isLock,
// m_CheckAction or m_State. The mark flips only after the item store has been given the item's
// slot.
void GUIItemSlot::ToggleInventorySelect() {
  if (GItemMessage::HasError(m_ItemInfo, IsSelected(), false) || !m_ItemInfo) return;
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  items->SetInventorySelect(m_ItemInfo->GetSlot());
  SetSelected(!IsSelected());
}

// An owned item takes precedence over a bare row. Only the table id is passed on, so the popup
// shows the row's data and not the item's own level or flags.
void GUIItemSlot::OnSimplePopup() {
  int32_t tableId = 0;
  if (m_ItemInfo && m_ItemInfo->ItemTable) tableId = m_ItemInfo->ItemTable->ID;
  else if (m_ItemInfoByMdb) tableId = m_ItemInfoByMdb->ID;
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  if (auto* popup = ui->ShowUI<GUIWindowItemSimplePopup>()) popup->SetInfo(tableId);
}
