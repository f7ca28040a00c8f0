/*
 * Fills a monster face from a DBC_Monster id. UpdateData checks the entry, looks up the row,
 * switches the rank frame, and loads the icon and school only where they differ from the
 * remembered values. Clear resets those values and frees the texture.
 */
#include "ui/stage/info/GUIInfoSlot_Monster.h"

#include <any>
#include <string>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/DBC_Type_Monster.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/types/Type_Monster.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}
}  // namespace

void GUIInfoSlot_Monster::OnAfterDeserialize() {
  if (engine::TextureWidget* icon = m_Icon.Get()) GCUtil::InitCheck(icon, "GUIInfoSlot_Monster");
}

void GUIInfoSlot_Monster::ActiveElite(bool active) { SetActive(m_Elite, active); }
void GUIInfoSlot_Monster::ActiveNormal(bool active) { SetActive(m_Normal, active); }
void GUIInfoSlot_Monster::ActiveBoss(bool active) { SetActive(m_Boss, active); }

void GUIInfoSlot_Monster::UpdateData(const ObjectArray& obj) {
  if (obj.empty()) return;
  if (!obj[0].has_value()) {
    GLog::LogWarning("Obj is Null");
    return;
  }
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. Only an exact
  // int32_t is accepted, so an int64_t id ends in the warning below with Id 0.
  const int32_t* id = std::any_cast<int32_t>(&obj[0]);
  const DBC_Monster* row = id ? DBC_Monster::GetById(*id) : nullptr;
  if (!row) {
    GLog::LogWarning("Cast Failed DBC_Monster. Id : {0}", id ? *id : 0);
    return;
  }
  switch (static_cast<Type_Monster>(row->MonsterType)) {
    // Raid monsters share the boss frame. Each handled rank sets all three frames, because the
    // slot may still show the frame of the monster before.
    case Type_Monster::Boss:
    case Type_Monster::Raid:
      ActiveBoss(true);
      ActiveElite(false);
      ActiveNormal(false);
      break;
    case Type_Monster::Elite:
      ActiveBoss(false);
      ActiveElite(true);
      ActiveNormal(false);
      break;
    case Type_Monster::Normal:
      ActiveBoss(false);
      ActiveElite(false);
      ActiveNormal(true);
      break;
    default: break;
  }
  // Both comparisons need the values of the previous update, so they must run before the
  // assignments below. Two monsters with the same icon but different schools reload only the
  // school sprite.
  if (m_CurPath != row->Icon) GUITextureUtil::SetMonsterIcon(m_Icon.Get(), row->Icon);
  if (m_SchoolType != row->School && m_SchoolIcon.Get()) GCUtil::SetSchoolIcon(m_SchoolIcon.Get(), row->School);
  m_CurPath = row->Icon;
  m_SchoolType = row->School;
  if (GUIKavraFont* level = m_Level.Get()) level->SetText(std::to_string(row->MonsterLevel));
  if (GUIKavraFont* type = m_Type.Get()) {
    if (const DBC_Type_Monster* kind = DBC_Type_Monster::GetById(static_cast<uint8_t>(row->MonsterType)))
      type->SetText(std::string(kind->Name()));
    else
      GLog::LogWarning("DBC_Type_Monster does not exit Id :{0}", row->MonsterType);
  }
}

void GUIInfoSlot_Monster::Clear() {
  GUIPrefab_Base::Clear();
  m_CurPath.clear();
  // Back to the initial -1, so the next row's school counts as changed and is set again.
  m_SchoolType = -1;
  if (engine::TextureWidget* icon = m_Icon.Get()) GUITextureUtil::FreeIcon(icon);
}
