/*
 * Puts icons on texture widgets and keeps the pool's use counts in step with what the widgets
 * show. The pooled setters differ only in folder, in whether a matching name ends the call early
 * and in when they set the content flag; SetPooled does the rest. Each change gives the old
 * texture back before taking the new one, so a widget holds at most one use through these calls.
 * SetPlayerIcon loads past the pool, and CopyTexture shares a texture the pool already holds.
 */
#include "ui/widgets/texture/GUITextureUtil.h"

#include "core/GLog.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Player.h"
#include "masterdata/types/Type_Item.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"
#include "ui/widgets/texture/GUITexturePoolMgr.h"

namespace {

enum class Check { SameName, Always };
// When a pooled setter flags the widget as content: even if the icon is already shown, only when
// the texture is really replaced, or not at all.
enum class Content { Set, SetAfterCheck, Keep };

// Compares the texture's own name, not its path, so same-named pictures from two folders count as
// equal.
bool ShowsName(const engine::TextureWidget* tex, const std::string& name) {
  const std::shared_ptr<engine::Texture> shown = tex->mainTexture();
  return shown && shown->name == name;
}

// Gives one use back but leaves the texture on the widget, so the caller must set another or null
// next. A texture the pool does not hold is ignored there.
void Release(engine::TextureWidget* tex) {
  if (std::shared_ptr<engine::Texture> shown = tex->mainTexture())
    if (GUITexturePoolMgr* pool = GUITexturePoolMgr::Get()) pool->FreeUI(shown);
}

// The common steps of the pooled setters.
void SetPooled(engine::TextureWidget* tex, const std::string& iconName, const std::string& path, Check check,
               Content content, const char* emptyWarning = "UITexture is Null. iconName :{0}") {
  // A null widget or an empty name ends here, before the flag, the count or the shown texture
  // changes.
  if (!tex || iconName.empty()) {
    GLog::LogWarning("UITexutre is Null or Name is Empty. Name : {0},", iconName);
    return;
  }
  if (content == Content::Set) tex->SetIsContent(true);
  if (check == Check::SameName && ShowsName(tex, iconName)) return;
  if (content == Content::SetAfterCheck) tex->SetIsContent(true);
  // Must come before SetMainTexture, which replaces the only record of which texture to give back.
  // Reloading the same icon takes its count from 1 to 0 and back to 1, and the entry stays in the
  // pool meanwhile.
  Release(tex);
  GUITexturePoolMgr* pool = GUITexturePoolMgr::Get();
  tex->SetMainTexture(pool ? pool->GetTexture(path) : nullptr);
  if (!tex->mainTexture()) GLog::LogWarning(emptyWarning, iconName);
}

}  // namespace

void GUITextureUtil::SetCardIcon(engine::TextureWidget* tex, const std::string& iconName) {
  SetPooled(tex, iconName, GPathUtil::Get()->BuildCardTexPath(iconName), Check::SameName, Content::SetAfterCheck);
}

void GUITextureUtil::SetMonsterIcon(engine::TextureWidget* tex, const std::string& iconName) {
  // Without the name check, each call returns a use and takes a new one, even for the icon already
  // shown.
  SetPooled(tex, iconName, GPathUtil::Get()->BuildMonsterTexPath(iconName), Check::Always, Content::Keep);
}

void GUITextureUtil::SetItemIcon(engine::TextureWidget* tex, const std::string& iconName, int32_t itemType) {
  GPathUtil* paths = GPathUtil::Get();
  // The folder depends on the item type, but the name check in SetPooled sees only the icon name.
  const std::string path = itemType == static_cast<int32_t>(Type_Item::Holystone) ? paths->BuildCardTexPath(iconName)
                                                                                 : paths->BuildItemTexPath(iconName);
  SetPooled(tex, iconName, path, Check::SameName, Content::Set);
}

void GUITextureUtil::SetShopIcon(engine::TextureWidget* tex, const std::string& iconName, int32_t /*itemType*/) {
  SetPooled(tex, iconName, GPathUtil::Get()->BuildShopTexPath(iconName), Check::SameName, Content::Set);
}

void GUITextureUtil::SetHolystoneIcon(engine::TextureWidget* tex, const std::string& iconName, bool cardImageUse) {
  GPathUtil* paths = GPathUtil::Get();
  const std::string path = cardImageUse ? paths->BuildCardTexPath(iconName) : paths->BuildHolystoneTexPath(iconName);
  SetPooled(tex, iconName, path, Check::SameName, Content::Set);
}

void GUITextureUtil::SetAdventureBG(engine::TextureWidget* tex, const std::string& iconName) {
  SetPooled(tex, iconName, GPathUtil::Get()->BuildMapTexPath(iconName), Check::SameName, Content::Keep,
            "UITexture is null. iconname : {0}");
}

void GUITextureUtil::SetPlayerIcon(engine::TextureWidget* tex, int32_t job, GUIPrefab_Base::eFigure type,
                                   int32_t itemId) {
  if (!tex) {
    GLog::LogWarning("UITexutre is Null");
    return;
  }
  const bool square = type == GUIPrefab_Base::eFigure::Rect;
  std::string name;
  if (const DBC_Item* item = itemId != 0 ? DBC_Item::GetById(itemId) : nullptr)
    name = square ? item->CharIconSquare : item->CharIconCircle;
  // Reached with an empty name when itemId is 0, the item is unknown or its column for this shape
  // is blank; the class's portrait then stands in.
  if (name.empty()) {
    const DBC_Player* player = DBC_Player::GetById(job);
    if (!player) {
      GLog::LogWarning("DBC_Player does not exit Id:{0}", job);
      return;
    }
    name = square ? player->BasicCharIconSquare : player->BasicCharIconCircle;
  }
  if (ShowsName(tex, name)) return;
  Release(tex);
  tex->SetMainTexture(GPrefabTool::Get()->GetTexture(GPathUtil::Get()->BuildPlayerTexPath(name)));
  if (!tex->mainTexture()) GLog::LogWarning("UITexture is Null. iconName :{0}", name);
}

void GUITextureUtil::CopyTexture(engine::TextureWidget* tex, const std::shared_ptr<engine::Texture>& texture) {
  if (!tex || !texture) {
    GLog::LogWarning("UITexutre is Null or Name is Empty. Name : {0},", texture ? texture->name : std::string());
    return;
  }
  Release(tex);
  // Marks the widget as content, so the use taken below is given back when the widget is
  // destroyed.
  tex->SetIsContent(true);
  GUITexturePoolMgr* pool = GUITexturePoolMgr::Get();
  tex->SetMainTexture(pool ? pool->CopyFromAnother(texture) : nullptr);
}

void GUITextureUtil::FreeIcon(engine::TextureWidget* tex) {
  if (!tex || !tex->mainTexture()) return;
  // The flag is cleared along with the use, so the widget's destruction does not give back a
  // second one.
  tex->SetIsContent(false);
  Release(tex);
  tex->SetMainTexture(nullptr);
}
