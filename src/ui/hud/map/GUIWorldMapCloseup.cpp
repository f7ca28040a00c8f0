/*
 * Fills the close-up from a field's row and later acts on that row. SetInfo keeps the row in
 * m_Field and sets the lock from the avatar's level; EnterArea reads the lock object's active
 * state instead of comparing levels again. An unknown id leaves the earlier contents and m_Field
 * in place.
 */
#include "ui/hud/map/GUIWorldMapCloseup.h"

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {
bool StandsIn(const DBC_Field* field) {
  return field && GUserDataMgr::IsSafe() && GUserDataMgr::Get()->GetCurrentField() == field->ID;
}
int32_t AvatarLevel() {
  // Level 0 stands for a missing avatar and locks a field whose MinLevel is above 0.
  if (!GAvatar::IsCreated()) return 0;
  const auto data = GAvatar::Get()->GetPlayerData();
  return data ? data->Level : 0;
}
}  // namespace

void GUIWorldMapCloseup::SetInfo(int32_t fieldId) {
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  if (!field) {
    GLog::LogWarning("Select Field is null");
    return;
  }
  m_Field = field;
  // Hides the rows left from the area shown before; only the first can come back below.
  for (const auto* row : {&Party01, &Party02, &Party03})
    if (engine::GameObject* go = row->Get()) go->SetActive(false);
  if (StandsIn(field) && GAvatar::IsCreated()) {
    if (engine::GameObject* row = Party01.Get()) row->SetActive(true);
    GCUtil::SetJobIcon(Job01.Get(), static_cast<int32_t>(GAvatar::Get()->GetJob()));
    if (GUIKavraFont* name = PartyName01.Get()) name->SetText(GAvatar::Get()->GetPlayerName());
  }
  // Reaching MinLevel is enough: with 30 required, level 29 shows the lock and level 30 hides it.
  if (engine::GameObject* lock = Lock.Get()) lock->SetActive(AvatarLevel() < field->MinLevel);
  if (engine::Sprite* picture = AreaSprite.Get()) picture->SetSpriteName(field->WorldMapIcon);
  if (GUIKavraFont* level = LevelInfo.Get()) level->SetText(std::to_string(field->MinLevel));
  if (GUIKavraFont* title = AreaTitle.Get()) title->SetText(field->StageTitle());
  if (GUIKavraFont* text = AreaDiscription.Get()) text->SetText(field->Script());
}

void GUIWorldMapCloseup::EnterArea() {
  if (!m_Field) return;
  // Tested before the lock, so the field the user is already in gets its own message.
  if (StandsIn(m_Field)) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::MoveUnable,
                                  Type_UIGameString::FieldMoveUnable);
    return;
  }
  const engine::GameObject* lock = Lock.Get();
  // A level gained since the last SetInfo does not count until SetInfo runs again.
  if (!lock || !lock->activeSelf()) {
    GTCPSender::MoveOpenField(m_Field->ID);
    return;
  }
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::MoveUnable,
                                std::string("필드가 열리지 않아 이동 할 수 없습니다"));
}
