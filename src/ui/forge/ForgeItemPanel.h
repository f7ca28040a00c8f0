#pragma once
// The info-panel and result steps the forge's item pages (reinforcement,
// promotion) share: the main item's big slot, the panel's groups per mode, the
// item as it was before the request, and the result presentation opened on a
// success and closed into the page's next step.

#include <any>
#include <memory>

#include "core/ObjectArray.h"
#include "engine/Object.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "net/protocol/GItemData.h"
#include "ui/forge/ForgeText.h"
#include "ui/forge/GForgeTypes.h"
#include "ui/forge/GUIForgeResultManager.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/Type_ItemSlotState.h"
#include "world/objects/GDummyDataInfo.h"

namespace forgepage {

using ItemPtr = std::shared_ptr<GItem>;

// The main item's big slot in the panel's grid; a touch on it takes the item
// off the page.
template <class Page>
void SetMainIcon(engine::Ref<GUIItemSlot>& icon, GUIItemSlot* slot, engine::GameObject* grid,
                 const engine::Ref<Page>& page) {
  icon.Reset(slot);
  forge::PlaceMainIcon(slot, grid, [page](const ItemPtr& item) {
    if (page.Get()) page->RemoveMainItem(item);
  });
}

inline void FreeIcon(engine::Ref<GUIItemSlot>& icon) {
  if (GUIItemSlot* slot = icon.Get()) GItemIconMgr::FreeItemIcon(slot);
  icon.Reset();
}

// The groups of the mode shown and the list slots' state for it; false (and
// nothing changed) for a mode the panel has no groups for.
inline bool ShowMode(GForgeMode mode, Type_ItemSlotState& state, const engine::Ref<engine::GameObject>& noneGroup,
                     const engine::Ref<engine::GameObject>& selectGroup) {
  if (mode != GForgeMode::Select && mode != GForgeMode::None) return false;
  const bool select = mode == GForgeMode::Select;
  state = select ? Type_ItemSlotState::InventorySelectSellMode : Type_ItemSlotState::Custom;
  forge::Show(noneGroup, !select);
  forge::Show(selectGroup, select);
  return true;
}

// The main item as it is before the request, for the result's before and after.
inline GDummyDataInfo OldItemOf(const ItemPtr& item) {
  GDummyDataInfo old;
  if (!item || !item->ItemData) return old;
  old.Lev = item->ItemData->Level;
  old.Exp = item->ItemData->Exp;
  old.Slot = item->ItemData->Slot;
  old.TableId = item->GetTableId();
  return old;
}

// The result presentation (a reinforcement's or a promotion's result); its
// confirm goes on to the panel's next step. The bag's selection is cleared.
template <class Panel>
void OpenResult(Panel* panel, const ForgeResult& result) {
  if (!GUIMgr::IsSafe()) return;
  engine::Ref<Panel> self(panel);
  GUIMgr::Get()->OpenUI<GUIWindowForgeResultManager>([self, result](GUIWindowForgeResultManager& wnd) {
    if (!self.Get()) {
      wnd.onShow({});
      return;
    }
    wnd.Begin(result, [self] {
      if (self.Get()) self->ConfirmNextStep();
    });
  });
  if (GItemMgr::IsSafe()) GItemMgr::Get()->ClearInventorySelects();
}

// A result screen takes the presentation's slot and the item before and after.
template <class Result>
void TakeResult(Result& screen, const GDummyDataInfo& oldItem, const ItemPtr& newItem, GUIContentSlot* slot) {
  screen.m_NewItem.reset();
  screen.ItemIcon.Reset(slot);
  forge::PlaceResultIcon(slot, screen.ItemIconGrid.Get());
  screen.m_OldItem = oldItem;
  screen.m_NewItem = newItem;
}

// The tracking word of the item before: table id, rare and level.
inline std::string OldItemTriple(const GDummyDataInfo& old, int32_t oldRare) {
  return std::to_string(old.TableId) + "_" + std::to_string(oldRare) + "_" + std::to_string(old.Lev);
}

}  // namespace forgepage
