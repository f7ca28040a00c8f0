/*
 * Decides which forge buttons an item popup offers and opens the forge on the chosen page. Set
 * stores the item and runs CheckEnableContents, which sorts the buttons into the shown grid or the
 * hidden group and fits the background to the result. The page methods later work on the stored
 * item, hiding the item popups before they open the forge window.
 */
#include "ui/items/GUIPopupForgeInfo.h"

#include "player/GUtil_Content.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "ui/forge/GUIWindowForge.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"

void GUIPopupForgeInfo::Set(const std::shared_ptr<GItem>& item) {
  m_Item = item;
  if (GItemMgr* items = GItemMgr::Get()) items->SetPopupItem(item);
  CheckEnableContents();
}

void GUIPopupForgeInfo::ActiveCategory(engine::GameObject* button) {
  engine::Grid* grid = ActiveGroup.Get();
  if (!button || !grid) return;
  button->transform()->SetParent(grid->transform(), false);
  button->SetActive(true);
}

// A missing hidden group does not stop this, unlike the missing grid in ActiveCategory: the button
// is still switched off, so ShownCount leaves it out.
void GUIPopupForgeInfo::DeactivateCategory(engine::GameObject* button) {
  engine::GameObject* hidden = DeactivateGroup.Get();
  if (!button) return;
  if (hidden) button->transform()->SetParent(hidden->transform(), false);
  button->SetActive(false);
}

void GUIPopupForgeInfo::AllEnableContents() {
  for (const auto& b : {BtnExtract, BtnReinforce, BtnPromotion, BtnCarving}) ActiveCategory(b.Get());
}

int GUIPopupForgeInfo::ShownCount() const {
  // By the buttons' own state: a move between the groups may wait for the end
  // of a walk of the tree.
  int n = 0;
  for (const auto& b : {BtnReinforce, BtnPromotion, BtnPierce, BtnCarving, BtnExtract})
    if (b.Get() && b->activeSelf()) ++n;
  return n;
}

// Starts from a default set and corrects it step by step, later rules overriding earlier ones;
// with no item the default of Extract, Reinforce and Promotion stays. A weapon at level 12 without
// open sockets ends with Extract and Reinforce; at level 30 with rarity 5 and one open socket it
// ends with Extract, Promotion and Carving.
void GUIPopupForgeInfo::CheckEnableContents() {
  ActiveCategory(BtnExtract.Get());
  ActiveCategory(BtnReinforce.Get());
  ActiveCategory(BtnPromotion.Get());
  DeactivateCategory(BtnPierce.Get());
  DeactivateCategory(BtnCarving.Get());
  if (const GItem* item = m_Item.get()) {
    const Type_ItemCategory category = item->GetCategory();
    if (category == Type_ItemCategory::Avatar) {
      for (const auto& b : {BtnReinforce, BtnPromotion, BtnCarving, BtnExtract}) DeactivateCategory(b.Get());
    } else if (category == Type_ItemCategory::Accessory) {
      DeactivateCategory(BtnReinforce.Get());
      DeactivateCategory(BtnPromotion.Get());
    }
    // Must follow the category rules: an open socket brings Carving back even where they removed
    // it.
    if (GUtil::GetOpenSocketCount(item->ItemData.get()) > 0) ActiveCategory(BtnCarving.Get());
    if (static_cast<int32_t>(item->GetRare()) > 5) DeactivateCategory(BtnPromotion.Get());
    const int32_t level = item->ItemData ? item->ItemData->Level : 0;
    if (level == kReinforceMaxLevel) DeactivateCategory(BtnReinforce.Get());
    else DeactivateCategory(BtnPromotion.Get());
  }
  const int n = ShownCount();
  // Two buttons give 2 * 50 + 20 = 120; no button gives 0, not a bare margin of 20.
  if (engine::Sprite* bg = BackBG.Get()) bg->SetHeight(n >= 1 && n <= 5 ? n * 50 + 20 : 0);
  if (engine::Grid* grid = ActiveGroup.Get()) grid->Reposition();
}

namespace {

// Shows the forge on the page with the item.
void OpenForge(const std::shared_ptr<GItem>& item, GForgeType page) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return;
  ui->OpenUI<GUIWindowForge>([item, page](GUIWindowForge& forge) { forge.Begin(page, item); });
}

}  // namespace

void GUIPopupForgeInfo::Close() { gameObject()->SetActive(false); }

void GUIPopupForgeInfo::ResetUI() {
  if (GItemPopupMgr* popups = GItemPopupMgr::Get()) popups->HideItemPopup();
}

void GUIPopupForgeInfo::Reinforce() {
  // The local copy keeps the item alive even if hiding the popups clears or replaces m_Item.
  const std::shared_ptr<GItem> item = m_Item;
  if (!item) return;
  ResetUI();
  OpenForge(item, GForgeType::Reinforce);
}

void GUIPopupForgeInfo::Promotion() {
  const std::shared_ptr<GItem> item = m_Item;
  // An error returns before ResetUI, so this method leaves the popups as they are.
  if (!item || GItemMessage::HasError(item, item->IsSelect, false)) return;
  ResetUI();
  OpenForge(item, GForgeType::Promotion);
}

void GUIPopupForgeInfo::Carving() {
  const std::shared_ptr<GItem> item = m_Item;
  if (!item) return;
  ResetUI();
  OpenForge(item, GForgeType::Carving);
}

void GUIPopupForgeInfo::Extract() {
  const std::shared_ptr<GItem> item = m_Item;
  if (!item || GItemMessage::HasError(item, false, false)) return;
  ResetUI();
  OpenForge(item, GForgeType::Extract);
}
