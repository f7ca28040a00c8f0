/*
 * Fills one pooled reward row from an item id, a count and two texts, and gives its icon back when
 * the row is freed.
 */
#include "ui/stage/reward/GUIRewardInfoBase.h"

#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Item.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemSlotType.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* o = go.Get()) o->SetActive(shown);
}

}  // namespace

void GUIRewardInfoBase::ResetUI() {
  SetText(MainLabel, "");
  SetText(SubLabel, "");
  SetShown(BlockSprite, false);
}

void GUIRewardInfoBase::SetInfo(int32_t itemId, int32_t itemCount, const std::string& mainString,
                                const std::string& subString, bool isCleared) {
  // An icon is allocated only while ItemIcon is empty, so a row filled twice keeps one icon.
  if (!ItemIcon)
    if (engine::GameObject* parent = ItemIconPos.Get())
      if (GUIItemSlot* icon = GItemIconMgr::AllocItemIcon(GItemSlotType::Small, parent, nullptr)) {
        icon->SetSimplePopup();
        ItemIcon.Reset(icon);
      }
  // ResetUI empties SubLabel first, so an item missing from the table leaves it blank instead of
  // showing the text of the row's previous use.
  ResetUI();
  SetShown(ActiveGroup, true);
  SetShown(BlockSprite, isCleared);
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetInfobyTableId(itemId, itemCount);
  SetText(MainLabel, mainString);
  if (DBC_Item::GetById(itemId)) SetText(SubLabel, subString);
}

void GUIRewardInfoBase::SetEmpty() { SetShown(ActiveGroup, false); }

void GUIRewardInfoBase::OnFree() {
  GUIScrollViewItemBase::OnFree();
  // The icon is handed back before the reference is dropped; the empty reference makes the next
  // SetInfo allocate again.
  if (GUIItemSlot* icon = ItemIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  ItemIcon.Reset();
}
