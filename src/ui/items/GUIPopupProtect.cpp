/*
 * Fills three sections of an item popup from one item: the protection toggle, the equipment-set
 * markers and the socket panel. The fill methods switch prefab objects on or off by the item's
 * category and flags, so a later change of the item shows only after another call. Protect alone
 * talks to the server, and it leaves the two controls as they are.
 */
#include "ui/items/GUIPopupProtect.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/TypeRules.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "net/GTCPSender.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

}  // namespace

void GUIPopupProtect::SetInfo(const std::shared_ptr<GItem>& itemInfo) {
  m_ItemInfo = itemInfo;
  // A null item still replaces the stored one, so a later Protect finds nothing to send.
  if (!itemInfo) return;
  const bool offered = itemInfo->IsEquipType();
  const bool isProtected = itemInfo->HasFlags(ItemFlags::Protected);
  // The two conditions differ only in isProtected: an item of equip type gets exactly one of the
  // controls, any other item gets neither.
  SetShown(ProtectOn, offered && !isProtected);
  SetShown(ProtectOff, offered && isProtected);
}

void GUIPopupProtect::Protect() {
  if (!m_ItemInfo) return;
  GTCPSender::ItemProtect(m_ItemInfo->GetSlot(), m_ItemInfo->HasFlags(ItemFlags::Store));
}

void GUIPopupEquipSet::SetInfo(const std::shared_ptr<GItem>& itemInfo) {
  m_ItemInfo = itemInfo;
  if (!itemInfo) return;
  // Hidden before the category test, so an item that is not gear doesn't inherit the section from
  // the item shown before it.
  SetShown(EquipSetObj, false);
  if (!TypeRules::IsGearCategory(itemInfo->GetCategory())) return;
  SetShown(EquipSetObj, true);
  // SetEquipSetUI only lights markers and never darkens them, so without this reset the previous
  // item's sets would stay lit.
  ResetEquipSet();
  SetEquipSetUI(itemInfo->ItemData ? itemInfo->ItemData->Flags : ItemFlags::None);
}

void GUIPopupEquipSet::ResetEquipSet() {
  for (const auto& on : {EquipSetOn1, EquipSetOn2, EquipSetOn3, EquipSetOn4}) SetShown(on, false);
  for (const auto& off : {EquipSetOff1, EquipSetOff2, EquipSetOff3, EquipSetOff4}) SetShown(off, true);
}

void GUIPopupEquipSet::SetEquipSetUI(ItemFlags flags) {
  const std::array<ItemFlags, 4> sets = {ItemFlags::Equip1, ItemFlags::Equip2, ItemFlags::Equip3, ItemFlags::Equip4};
  const std::array<const engine::Ref<engine::GameObject>*, 4> on = {&EquipSetOn1, &EquipSetOn2, &EquipSetOn3,
                                                                   &EquipSetOn4};
  const std::array<const engine::Ref<engine::GameObject>*, 4> off = {&EquipSetOff1, &EquipSetOff2, &EquipSetOff3,
                                                                    &EquipSetOff4};
  // The three arrays are paired by index. Flags are tested one by one, so an item with Equip1 and
  // Equip3 lights markers 1 and 3 and leaves 2 and 4 as the reset put them.
  for (size_t i = 0; i < sets.size(); ++i) {
    if ((flags & sets[i]) == ItemFlags::None) continue;
    SetShown(*on[i], true);
    SetShown(*off[i], false);
  }
}

void GUIPopupCarving::Set(const std::shared_ptr<GItem>& item) { PunchState(item); }

void GUIPopupCarving::PunchState(const std::shared_ptr<GItem>& item) {
  // A null item becomes category None, which hides the panel and returns before item is
  // dereferenced further down.
  const Type_ItemCategory c = item ? item->GetCategory() : Type_ItemCategory::None;
  const bool sockets =
      c == Type_ItemCategory::Weapon || c == Type_ItemCategory::Protection || c == Type_ItemCategory::Accessory;
  SetShown(CarvingObj, sockets);
  if (!sockets) return;
  const std::array<const engine::Ref<engine::TextureWidget>*, 3> skill = {&Option1Skill, &Option2Skill,
                                                                         &Option3Skill};
  const std::array<const engine::Ref<engine::GameObject>*, 3> lock = {&Option1Lock, &Option2Lock, &Option3Lock};
  const std::array<ItemFlags, 3> open = {ItemFlags::OpenSlot1, ItemFlags::OpenSlot2, ItemFlags::OpenSlot3};
  const GItemData* data = item->ItemData.get();
  const std::array<int32_t, 3> stones = {data ? data->Socket01 : 0, data ? data->Socket02 : 0,
                                         data ? data->Socket03 : 0};
  // All three sockets are first drawn as closed; the second loop then opens those whose flag is
  // set.
  for (size_t i = 0; i < 3; ++i) {
    if (engine::TextureWidget* t = skill[i]->Get()) t->gameObject()->SetActive(false);
    SetShown(*lock[i], true);
  }
  for (size_t i = 0; i < 3; ++i) {
    if (!item->HasFlags(open[i])) continue;
    SetShown(*lock[i], false);
    engine::TextureWidget* t = skill[i]->Get();
    if (!t) continue;
    t->gameObject()->SetActive(true);
    // Zero stands for an empty socket: the lock goes and the widget shows, but no stone is looked
    // up.
    const DBC_Item* stone = stones[i] != 0 ? DBC_Item::OfHolyStoneGroup(stones[i]) : nullptr;
    if (!stone) continue;
    if (GPrefabTool* tool = GPrefabTool::Get())
      t->SetMainTexture(tool->GetResource<engine::Texture>(GPathUtil::Get()->BuildCardTexPath(stone->Icon)));
  }
}
