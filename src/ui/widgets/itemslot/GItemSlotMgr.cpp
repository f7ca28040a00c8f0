#include "ui/widgets/itemslot/GItemSlotMgr.h"

#include "core/GLog.h"
#include "player/items/GItem.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"

namespace {
GUIItemSlot* SlotOf(engine::GameObject* go) { return go ? go->GetComponent<GUIItemSlot>() : nullptr; }
}  // namespace

void GItemSlotMgr::AddItemInventory(engine::GameObject* item, ItemAction action, std::function<void()> ClickAction,
                                    std::function<bool()> CheckAction) {
  if (!item) return;
  if (GUIItemSlot* slot = SlotOf(item)) {
    slot->SetCheckAction(std::move(CheckAction));
    slot->AddSlotAction(std::move(action));
    slot->SetClickAction(std::move(ClickAction));
  }
  m_ItemSlot.emplace_back(item);
}

engine::GameObject* GItemSlotMgr::GetItemInventory(int index) const {
  if (index < 0 || index >= static_cast<int>(m_ItemSlot.size())) return nullptr;
  return m_ItemSlot[static_cast<size_t>(index)].Get();
}

void GItemSlotMgr::ChangeState(Type_ItemSlotState type) {
  for (const auto& go : m_ItemSlot)
    if (GUIItemSlot* slot = SlotOf(go.Get())) slot->SetState(type);
}

void GItemSlotMgr::UpdateInventory(const std::shared_ptr<GItem>& item) {
  if (!item) return;
  for (const auto& go : m_ItemSlot) {
    GUIItemSlot* slot = SlotOf(go.Get());
    if (!slot) continue;
    const std::shared_ptr<GItem>& shown = slot->ItemInfo();
    if (!shown) {
      slot->SetInfo(nullptr);
      return;
    }
    if (shown->GetObjectId() == item->GetObjectId()) {
      slot->SetInfo(item);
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
  m_ItemSlot.clear();
}
