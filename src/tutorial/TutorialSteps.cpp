/*
 * Runs the shared tutorial steps: entering one blocks touches through the base, then the step
 * moves on through its link, at once or after a delay. Tutorial_Step lifts the block again for its
 * short wait. The condition steps add a start test that searches the inventory or asks about the
 * stage-entry window.
 */
#include "tutorial/TutorialSteps.h"

#include <algorithm>

#include "cards/hand/GHandWindows.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Item.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "stage/GStageWindows.h"
#include "tutorial/GTutorialWindows.h"
#include "world/avatar/GAvatar.h"

namespace {

// The inventory's items with their rows (equipped items are not listed there).
template <class F>
bool AnyInventoryItem(F&& test) {
  // Without an item manager nothing can match, so the conditions built on this answer false.
  // Entries without an item or table row are skipped, which lets the tests take references.
  if (!GItemMgr::IsSafe()) return false;
  for (const std::shared_ptr<GItem>& item : GItemMgr::Get()->GetInventoryList())
    if (item && item->ItemTable && test(*item, *item->ItemTable)) return true;
  return false;
}

}  // namespace

void Tutorial_StateBase::BlockTouch(bool block) { GStageWindows::Get().BlockTouches(block); }

void Tutorial_StateBase::OnStateBegin() { BlockTouch(true); }

void Tutorial_Step::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  BlockTouch(false);
  StartNext(0.2f);
}

void Tutorial_Step::OnStateEnd() { BlockTouch(true); }

bool Tutorial_Step_ConditionCardPack::IsStartable() {
  return AnyInventoryItem([this](const GItem&, const DBC_Item& row) {
    return row.ItemType == static_cast<int32_t>(Type_Item::CardPack) &&
           std::find(FindItems.begin(), FindItems.end(), row.ID) != FindItems.end();
  });
}

bool Tutorial_Step_ConditionEntryWindow::IsStartable() { return GTutorialWindows::Get().IsStageEntryForNpc(m_NPC_ID); }

bool Tutorial_Step_ConditionForge::IsStartable() {
  if (!GItemMgr::IsSafe()) return false;
  const Type_Job job = GAvatar::IsCreated() ? GAvatar::Get()->GetJob() : Type_Job{};
  int32_t spare = 0;
  bool ownJob = false;
  for (const std::shared_ptr<GItem>& item : GItemMgr::Get()->GetInventoryList()) {
    if (!item || !item->ItemTable || item->ItemTable->ItemType != static_cast<int32_t>(Type_Item::Weapon)) continue;
    // Weapons of other jobs count too: one of the avatar's job plus one other passes, while two of
    // other jobs fail.
    ++spare;
    ownJob = ownJob || item->GetJob() == job;
  }
  return spare >= MIN_ITEM_COUNT && ownJob;
}

bool Tutorial_Step_ConditionInvenCheck::IsStartable() {
  return AnyInventoryItem([this](const GItem& item, const DBC_Item& row) {
    const bool category = item.GetCategory() == Type_ItemCategory{} || item.GetCategory() == m_ItemCategory;
    const bool rare = item.GetRare() == Type_ItemRare{} || item.GetRare() == m_ItemRare;
    return category && rare && row.Level >= m_ItemLevel;
  });
}

void ChangeState_CardUI::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  // The base's touch block stays on; only the hand's own switch changes before the step moves on.
  GHandWindows::Get().SetTouchEnable(m_bEnable);
  MoveOn();
}

void CommonDelay::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  StartNext(_Duration);
}
