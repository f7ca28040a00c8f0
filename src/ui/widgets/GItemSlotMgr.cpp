/*
 * Keeps an ordered list of item slots and passes state, item and action changes on to them through
 * the item window seam. AddItemInventory wires a slot and appends it; its place in that order is
 * the index used by GetItemInventory and SetActive. ResetItemInventory gives the slots back to
 * GUIMgr and empties the list, so indexes start again from 0.
 */
#include "ui/widgets/GItemSlotMgr.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "player/items/GItem.h"
#include "ui/framework/GUIMgr.h"

void GItemSlotMgr::AddItemInventory(engine::GameObject* item, ItemAction action, std::function<void()> ClickAction,
                                    std::function<bool()> CheckAction) {
  if (!item) return;
  GItemWindowsSeam& items = GSeams::ItemWindows();
  items.SetSlotCheckAction(item, std::move(CheckAction));
  items.AddSlotAction(item, std::move(action));
  items.SetSlotClickAction(item, std::move(ClickAction));
  m_ItemSlot.emplace_back(item);
}

engine::GameObject* GItemSlotMgr::GetItemInventory(int index) const {
  // The sign is tested before the cast to size_t, which would turn a negative index into a huge
  // one.
  if (index < 0 || index >= static_cast<int>(m_ItemSlot.size())) return nullptr;
  return m_ItemSlot[static_cast<size_t>(index)].Get();
}

void GItemSlotMgr::ChangeState(Type_ItemSlotState type) {
  for (const auto& slot : m_ItemSlot)
    if (engine::GameObject* go = slot.Get()) GSeams::ItemWindows().SetSlotState(go, static_cast<int32_t>(type));
}

void GItemSlotMgr::UpdateInventory(const std::shared_ptr<GItem>& item) {
  if (!item) return;
  GItemWindowsSeam& items = GSeams::ItemWindows();
  for (const auto& slot : m_ItemSlot) {
    engine::GameObject* go = slot.Get();
    if (!go) continue;
    std::shared_ptr<GItem> shown = items.GetSlotItem(go);
    if (!shown) {
      items.SetSlotInfo(go, nullptr);
      return;
    }
    // Items are matched by object id, not by pointer, so a new GItem object for the same item
    // still finds its slot.
    if (shown->GetObjectId() == item->GetObjectId()) {
      items.SetSlotInfo(go, item);
      return;
    }
  }
}

void GItemSlotMgr::SetActive(int index, bool active) {
  if (engine::GameObject* go = GetItemInventory(index)) go->SetActive(active);
  else GLog::LogWarning("GItemSlotMgr.SetActive: no slot {0}", index);
}

void GItemSlotMgr::ResetItemInventory() {
  if (GUIMgr* mgr = GUIMgr::Get())
    for (const auto& slot : m_ItemSlot)
      if (engine::GameObject* go = slot.Get()) mgr->FreeRecycleUI(go);
  // The list is emptied even without a GUIMgr, so no old slot can be reached by index afterwards.
  m_ItemSlot.clear();
}
