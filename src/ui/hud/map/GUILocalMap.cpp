/*
 * Shows the whole field on a fixed picture: each show refreshes the field, picture, markers and
 * texts, and the inherited frame update then moves the markers as the avatar walks. Markers take
 * their positions straight from UpdatePos, which returns zero until the picture's size has been
 * stored.
 */
#include "ui/hud/map/GUILocalMap.h"

#include "engine/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/movement/GOpenFieldMoveStateCtrl.h"
#include "world/movement/GPortalArea.h"

void GUILocalMap::onShow(const ObjectArray& Param) {
  GUIAreaMapBase::onShow(Param);
  if (engine::GameObject* still = CanNotMove.Get()) still->SetActive(false);
  if (engine::GameObject* moving = CanMove.Get()) moving->SetActive(GOpenFieldMoveStateCtrl::Get()->IsMove());
  UpdateField();
}

void GUILocalMap::UpdateField() {
  GUIAreaMapBase::UpdateField();
  if (!m_CurField) return;
  // The result is not needed: without a match the earlier picture stays, and its size is the one
  // read next.
  ApplyPicture(false);
  if (engine::TextureWidget* picture = MapTexture.Get()) {
    m_MapWidth = picture->width();
    m_MapHeight = picture->height();
    picture->transform()->SetLocalRotation(m_ReverseRot);
  }
  // Has to follow the size above. It places the new icons at once, where the frame update would
  // wait for the avatar's next step.
  SetIconPosition();
  if (GUIKavraFont* name = MapName.Get()) name->SetText(m_CurField->StageName);
  if (GUIKavraFont* channel = Channer.Get()) channel->SetText("9 채널");
  if (GUIKavraFont* level = AreaLevel.Get())
    level->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::CharLevel, m_CurField->MinLevel));
  if (GUIKavraFont* text = AreaDiscription.Get()) text->SetText(m_CurField->Script());
}

void GUILocalMap::UpdateuserPos() {
  if (engine::GameObject* marker = UserPos.Get(); marker && HasAvatar())
    marker->transform()->SetLocalPosition(UpdatePos(AvatarPos()));
}

void GUILocalMap::UpdateNpcPos() {
  // Without a square the entries are listed but no icons exist, so both lengths bound the loop.
  for (size_t i = 0; i < m_NpcIcons.size() && i < m_Npclist.size(); ++i)
    if (engine::GameObject* icon = m_NpcIcons[i].Get()) icon->transform()->SetLocalPosition(UpdatePos(m_Npclist[i].pos));
}

void GUILocalMap::UpdatePortalPos() {
  for (size_t i = 0; i < m_PotalIcons.size() && i < m_PortalArea.size(); ++i) {
    engine::GameObject* icon = m_PotalIcons[i].Get();
    GPortalArea* portal = m_PortalArea[i].Get();
    // An empty portal Ref leaves its icon where it was.
    if (icon && portal) icon->transform()->SetLocalPosition(UpdatePos(portal->transform()->position()));
  }
}
