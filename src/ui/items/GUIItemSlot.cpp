#include "ui/items/GUIItemSlot.h"

#include "engine/GameObject.h"

void GUIItemSlot::SetInfo(const std::shared_ptr<GItem>& itemInfo) {
  if (!itemInfo) {
    SetEmpty();
    return;
  }
  m_ItemInfo = itemInfo;
}

void GUIItemSlot::SetEmpty() { m_ItemInfo.reset(); }

bool GUIItemSlot::IsSelected() const {
  engine::GameObject* mark = Select.Get();
  return mark && mark->activeSelf();
}

void GUIItemSlot::SetSelected(bool selected) {
  if (engine::GameObject* mark = Select.Get()) mark->SetActive(selected);
}
