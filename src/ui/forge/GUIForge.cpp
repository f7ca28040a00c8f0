#include "ui/forge/GUIForge.h"

#include "core/GUtil_Text.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/tables/DBC_Item.h"
#include "player/items/GItem.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIForge::SetItemName(const std::shared_ptr<GItem>& mainItem, GUIKavraFont* nameLabel) {
  if (!mainItem || !mainItem->ItemTable || !nameLabel) return;
  const DBC_Type_ItemRare* rare = DBC_Type_ItemRare::GetById(static_cast<int32_t>(mainItem->GetRare()));
  const std::string color = rare ? rare->Color : std::string();
  const std::string grade = rare ? rare->Name() : std::string();
  nameLabel->SetText(GUtil::SetStringColor(color, grade) + " " +
                     GUtil::SetStringColor(color, mainItem->ItemTable->ItemName()));
}
