/*
 * Shows an NPC's icon from a DBC_Npc id: UpdateData resolves the row and loads the picture only
 * when its path differs from the remembered one, and Clear forgets the path and frees the texture.
 */
#include "ui/stage/info/GUIInfoSlot_Npc.h"

#include <any>

#include "core/GLog.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Npc.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/texture/GUITextureUtil.h"

void GUIInfoSlot_Npc::OnAfterDeserialize() {
  if (engine::TextureWidget* icon = m_Icon.Get()) GCUtil::InitCheck(icon, "GUIInfoSlot_Npc");
}

void GUIInfoSlot_Npc::UpdateData(const ObjectArray& obj) {
  if (obj.empty()) return;
  if (!obj[0].has_value()) {
    GLog::LogWarning("Obj is Null");
    return;
  }
  // Null rather than an exception when the entry holds another type, which then leaves by the same
  // exit as an unknown id.
  const int32_t* id = std::any_cast<int32_t>(&obj[0]);
  const DBC_Npc* row = id ? DBC_Npc::GetById(*id) : nullptr;
  if (!row) {
    GLog::LogWarning("Cast Failed DBC_Monster");
    return;
  }
  if (m_CurPath != row->Icon) GUITextureUtil::SetMonsterIcon(m_Icon.Get(), row->Icon);
  m_CurPath = row->Icon;
}

void GUIInfoSlot_Npc::Clear() {
  GUIPrefab_Base::Clear();
  m_CurPath.clear();
  if (engine::TextureWidget* icon = m_Icon.Get()) GUITextureUtil::FreeIcon(icon);
}
