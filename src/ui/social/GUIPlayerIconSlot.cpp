/*
 * Shows a character's round icon, named by an item or player table row or given directly as a
 * monster texture name.
 */
#include "ui/social/GUIPlayerIconSlot.h"

#include "engine/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Player.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"

void GUIPlayerIconSlot::SetIcon(UserIconType type, int32_t tableId) {
  Show(true);
  std::string name;
  if (type == UserIconType::Avatar) {
    const DBC_Item* row = DBC_Item::GetById(tableId);
    if (!row) return;
    name = row->CharIconCircle;
  } else if (type == UserIconType::Player) {
    const DBC_Player* row = DBC_Player::GetById(tableId);
    if (!row) return;
    name = row->BasicCharIconCircle;
  }
  // A type other than the two above leaves the name empty, so no texture is set.
  if (!name.empty()) ShowTexture(GPathUtil::Get()->BuildPlayerTexPath(name));
}

// Unlike SetIcon, this does not activate the widget; a hidden one needs Show(true).
void GUIPlayerIconSlot::SetIconByGM(const std::string& iconPath) {
  if (!iconPath.empty()) ShowTexture(GPathUtil::Get()->BuildMonsterTexPath(iconPath));
}

void GUIPlayerIconSlot::ShowTexture(const std::string& path) {
  engine::TextureWidget* icon = CharIcon.Get();
  if (!icon || path.empty()) return;
  // Without the prefab tool the widget keeps its present texture.
  if (GPrefabTool* tool = GPrefabTool::Get()) icon->SetMainTexture(tool->GetTexture(path));
}

void GUIPlayerIconSlot::Show(bool isShow) {
  if (engine::TextureWidget* icon = CharIcon.Get()) icon->gameObject()->SetActive(isShow);
}
