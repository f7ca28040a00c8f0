/*
 * Centres the map on the avatar by moving the picture. UpdateField sets up the picture for the
 * current field and then places the icons. NPC and portal icons are placed relative to the
 * picture's present position, so they are right only once UpdateuserPos has moved it.
 */
#include "ui/hud/map/GUIMinimap.h"

#include "engine/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Field.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/map/GUIWndMapFlag.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/movement/GPortalArea.h"

namespace {
engine::Transform* PictureOf(const engine::Ref<engine::TextureWidget>& texture) {
  engine::TextureWidget* w = texture.Get();
  return w ? w->transform() : nullptr;
}
}  // namespace

void GUIMinimap::onShow(const ObjectArray& Param) {
  GUIAreaMapBase::onShow(Param);
  UpdateField();
}

void GUIMinimap::UpdateField() {
  GUIAreaMapBase::UpdateField();
  if (!m_CurField) return;
  // Size and rotation are taken over only when ApplyPicture returns true; otherwise the earlier
  // ones stay.
  if (ApplyPicture(true)) {
    engine::TextureWidget* picture = MapTexture.Get();
    if (picture) {
      m_MapWidth = picture->width();
      m_MapHeight = picture->height();
      picture->transform()->SetLocalRotation(m_ReverseRot);
    }
  }
  SetIconPosition();
  if (GUIKavraFont* name = MapName.Get()) name->SetText(m_CurField->StageName);
  if (GUIKavraFont* channel = Channer.Get()) channel->SetText("9 채널");
}

void GUIMinimap::UpdateuserPos() {
  if (engine::Transform* picture = PictureOf(MapTexture); picture && HasAvatar())
    picture->SetLocalPosition(UpdatePos(AvatarPos()));
}

void GUIMinimap::UpdateNpcPos() {
  engine::Transform* picture = PictureOf(MapTexture);
  if (!picture || !HasAvatar()) return;
  const engine::Vector3 me = AvatarPos();
  for (size_t i = 0; i < m_NpcIcons.size() && i < m_Npclist.size(); ++i) {
    engine::GameObject* icon = m_NpcIcons[i].Get();
    if (!icon) continue;
    // An NPC at exactly 100 units is still shown.
    const bool near = engine::Vector3::Distance(m_Npclist[i].pos, me) <= kNpcRange;
    icon->SetActive(near);
    // UpdatePos gives the picture position that would centre a world point, so the difference of
    // two such positions is the icon's distance from the centre. With the picture at (-30, 20) and
    // the NPC's value (-50, 10), the icon goes to (20, 10).
    if (near) icon->transform()->SetLocalPosition(picture->localPosition() - UpdatePos(m_Npclist[i].pos));
  }
}

void GUIMinimap::UpdatePortalPos() {
  engine::Transform* picture = PictureOf(MapTexture);
  if (!picture) return;
  for (size_t i = 0; i < m_PotalIcons.size() && i < m_PortalArea.size(); ++i) {
    engine::GameObject* icon = m_PotalIcons[i].Get();
    GPortalArea* portal = m_PortalArea[i].Get();
    // Portals have no range test, and one that is gone leaves its icon where it was.
    if (icon && portal)
      icon->transform()->SetLocalPosition(picture->localPosition() - UpdatePos(portal->transform()->position()));
  }
}

void GUIMinimap::CloseButton() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIWndMapFlag>();
}
