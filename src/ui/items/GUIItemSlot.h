#pragma once
// The item slot of the lists: a pooled row that shows one owned item and its
// selection mark (`Select`, whose shown state is the slot's selection). This
// is the part of the slot its list rows build on: the item held, the mark and
// the size class. The icon, grade, level and marks it draws are the item
// windows' (reached through their seam until those windows exist).

#include <memory>

#include "ui/widgets/GItemSlotType.h"
#include "ui/widgets/Type_ItemSlotState.h"
#include "ui/widgets/GUIScrollViewItemBase.h"

class GItem;

class GUIItemSlot : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::GameObject> Select;

  void SetValue(const ObjectArray&) override {}
  // Shows an owned item; none empties the slot.
  virtual void SetInfo(const std::shared_ptr<GItem>& itemInfo);
  virtual void SetEmpty();
  void SetIconType(GItemSlotType type) { m_IconType = type; }
  // How the slot answers a touch.
  void SetState(Type_ItemSlotState type) { m_State = type; }
  Type_ItemSlotState GetState() const { return m_State; }
  GItemSlotType GetIconType() const { return m_IconType; }

  const std::shared_ptr<GItem>& ItemInfo() const { return m_ItemInfo; }
  // The selection mark is shown.
  bool IsSelected() const;
  void SetSelected(bool selected);

 protected:
  GItemSlotType m_IconType = GItemSlotType::None;
  Type_ItemSlotState m_State = Type_ItemSlotState::None;
  std::shared_ptr<GItem> m_ItemInfo;
};
