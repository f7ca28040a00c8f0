/*
 * Adds the NPC's table row to the character model and offers two ways to a clip name, by enum or
 * by string, both ending in the base's ChangeMotion.
 */
#include "ui/framework/render3d/GUI3dNpc.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GNpcData.h"
#include "world/objects/GObjectResProxy.h"

bool GUI3dNpc::Create(const std::shared_ptr<GObjectData>& objectData) {
  if (!GUI3dCharacter::Create(objectData)) return false;
  m_tableInfo = DBC_Npc::GetById(GetTableIndex());
  // The row is looked up after the base creation; without it the result is false and the shadow is
  // left as it was.
  if (!m_tableInfo) {
    GLog::LogWarning("DBC_Npc not find {0}", GetTableIndex());
    return false;
  }
  m_ObjectRes->ShowShadow(false);
  return true;
}

void GUI3dNpc::OnCreateResource() {
  GUI3dCharacter::OnCreateResource();
  // Sent again once the base has handled the new resource, besides the call made during Create.
  UpdateUICharacterPos();
}

bool GUI3dNpc::ChangeMotion(GNpcAnimName::eAnim animName, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd) {
  GNpcAnimName* names = GNpcAnimName::Get();
  const std::string name = names ? names->GetAnimName(GetTableIndex(), animName) : std::string();
  // An empty name stops here, so the stored loop of the base is not replaced by a nameless clip.
  if (name.empty()) return false;
  return GUI3dCharacter::ChangeMotion(name, isLoop, std::move(onAnimationEnd));
}

bool GUI3dNpc::ChangeMotionByString(const std::string& animName, bool isLoop,
                                    GAnimPlayInfo::OnAnimationEnd onAnimationEnd) {
  GNpcAnimName* names = GNpcAnimName::Get();
  const std::string name = names ? names->BuildAnimName(GetTableIndex(), animName) : std::string();
  if (name.empty()) return false;
  return GUI3dCharacter::ChangeMotion(name, isLoop, std::move(onAnimationEnd));
}

std::shared_ptr<GNpcData> GUI3dNpc::GetNpcData() const { return GetData<GNpcData>(); }
