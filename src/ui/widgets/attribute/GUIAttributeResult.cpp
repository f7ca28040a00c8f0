/*
 * Fills the result frame in two steps. SetInfo takes the slot, keeps the new item and shows the
 * school passed in; SetInfoAfter then reads the kept item for the slot, the name and the current
 * school, so SetInfo has to come first.
 */
#include "ui/widgets/attribute/GUIAttributeResult.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "player/items/GItem.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/forge/GUIForge.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// The school's coloured name on the label and its mark on the sprite.
void ShowSchool(int32_t school, GUIKavraFont* label, engine::Sprite* mark) {
  // A school without a row still sets the label, but the mark keeps its former sprite.
  const DBC_Type_School* row = DBC_Type_School::GetById(school);
  if (label) label->SetText(DBC_Type_School::ToColorString(school));
  if (mark && row) mark->SetSpriteName(row->Icon);
}

}  // namespace

void GUIAttributeResult::SetInfo(Type_School school, const std::shared_ptr<GItem>& newItem,
                                 GUIContentSlot* instanceSlot) {
  ItemIcon.Reset(instanceSlot);
  if (instanceSlot) {
    instanceSlot->SetState(Type_ItemSlotState::None);
    if (engine::Grid* grid = ItemIconGrid.Get()) instanceSlot->transform()->SetParent(grid->transform(), false);
    instanceSlot->transform()->SetLocalScale(engine::Vector3(0.9f, 0.9f, 0.9f));
    // Laid out last, once the slot is a child of the grid.
    if (engine::Grid* grid = ItemIconGrid.Get()) grid->Reposition();
  }
  m_NewItem = newItem;
  ShowSchool(static_cast<int32_t>(school), PrevSchool.Get(), PrevSchoolSprite.Get());
}

void GUIAttributeResult::SetInfoAfter() {
  // The slot is given the item even when that is null; the name and school then stay as they were.
  if (GUIContentSlot* slot = ItemIcon.Get()) slot->SetInfo(m_NewItem);
  if (!m_NewItem || !m_NewItem->ItemData) return;
  GUIForge::SetItemName(m_NewItem, ItemName.Get());
  ShowSchool(m_NewItem->ItemData->School, CurrentSchool.Get(), CurrentSchoolSprite.Get());
}
