#pragma once
// The item slots of an inventory view, in order: each added with its actions,
// refreshed by the item it shows, and given back to the pool together. Slots
// are the slot templates' scene objects, each carrying an item slot
// (GUIItemSlot). Owned by its window.

#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "ui/widgets/Type_ItemSlotState.h"

class GItem;

class GItemSlotMgr {
 public:
  using ItemAction = std::function<void(const std::shared_ptr<GItem>&)>;

  void AddItemInventory(engine::GameObject* item, ItemAction action, std::function<void()> ClickAction,
                        std::function<bool()> CheckAction);
  engine::GameObject* GetItemInventory(int index) const;
  void ChangeState(Type_ItemSlotState type);
  // The slot that shows the item (by its object id) shows it anew; or, found
  // first, the first empty slot is cleared.
  void UpdateInventory(const std::shared_ptr<GItem>& item);
  void SetActive(int index, bool active);
  void ResetItemInventory();

  std::vector<engine::Ref<engine::GameObject>> m_ItemSlot;
};
