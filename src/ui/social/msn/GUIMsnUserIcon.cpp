/*
 * Shows one portrait and a level, borrowing the portrait's texture from the shared texture pool.
 * SetInfo gives the old texture back through FreeIconTex before it asks for a new one, so the icon
 * holds at most one.
 */
#include "ui/social/msn/GUIMsnUserIcon.h"

#include <string>

#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Player.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITexturePoolMgr.h"

void GUIMsnUserIcon::SetInfo(UserIconType iconType, int32_t tableId, int32_t lev) {
  std::string name;
  if (iconType == UserIconType::Avatar) {
    const DBC_Item* row = DBC_Item::GetById(tableId);
    if (!row) return;
    name = row->CharIconCircle;
  } else if (iconType == UserIconType::Player) {
    const DBC_Player* row = DBC_Player::GetById(tableId);
    if (!row) return;
    name = row->BasicCharIconCircle;
  }
  // An empty name, or a type other than the two above, ends with no picture but still sets the
  // level.
  FreeIconTex();
  const std::string path = name.empty() ? std::string() : GPathUtil::Get()->BuildPlayerTexPath(name);
  if (engine::TextureWidget* icon = Icon.Get(); icon && !path.empty())
    if (GUITexturePoolMgr* pool = GUITexturePoolMgr::Get()) icon->SetMainTexture(pool->GetTexture(path));
  if (GUIKavraFont* level = Level.Get()) level->SetText(std::to_string(lev));
}

void GUIMsnUserIcon::FreeIconTex() {
  engine::TextureWidget* icon = Icon.Get();
  if (!icon || !icon->mainTexture()) return;
  if (GUITexturePoolMgr* pool = GUITexturePoolMgr::Get()) pool->FreeUI(icon->mainTexture());
  icon->SetMainTexture(nullptr);
}

// Clears the level only; the texture stays until FreeIconTex runs.
void GUIMsnUserIcon::ResetUI() {
  if (GUIKavraFont* level = Level.Get()) level->SetText("");
}
