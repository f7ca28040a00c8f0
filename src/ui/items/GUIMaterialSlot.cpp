/*
 * Shows a material's icon from its table row, hides it for an empty slot and dims it by alpha.
 */
#include "ui/items/GUIMaterialSlot.h"

#include "engine/GameObject.h"
#include "engine/Asset.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"

void GUIMaterialSlot::SetInfo(const DBC_Item* dbc) {
  engine::TextureWidget* icon = ItemIcon.Get();
  // Without a row the slot keeps what it showed; emptying it takes SetEmpty.
  if (!icon || !dbc) return;
  // Undoes the hiding done by SetEmpty.
  icon->gameObject()->SetActive(true);
  GPathUtil* paths = GPathUtil::Get();
  const bool stone = static_cast<Type_ItemCategory>(dbc->Category) == Type_ItemCategory::Holystone;
  const std::string path = stone ? paths->BuildCardTexPath(dbc->Icon) : paths->BuildItemTexPath(dbc->Icon);
  if (GPrefabTool* tool = GPrefabTool::Get()) icon->SetMainTexture(tool->GetResource<engine::Texture>(path));
}

void GUIMaterialSlot::SetEmpty() {
  if (engine::TextureWidget* icon = ItemIcon.Get()) icon->gameObject()->SetActive(false);
}

void GUIMaterialSlot::SetMainColor(bool isHave) {
  // SetInfo and SetEmpty leave the alpha alone, so a reused slot keeps its dimming until this is
  // called again.
  if (engine::TextureWidget* icon = ItemIcon.Get()) icon->SetAlpha(isHave ? 1.0f : 0.5f);
}
