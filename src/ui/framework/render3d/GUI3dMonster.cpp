/*
 * Adds the monster's table row to the character model and turns animation enums into clip names
 * that the base plays.
 */
#include "ui/framework/render3d/GUI3dMonster.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Monster.h"
#include "net/protocol/GMonsterData.h"
#include "world/objects/GObjectResProxy.h"

bool GUI3dMonster::Create(const std::shared_ptr<GObjectData>& objectData) {
  if (!GUI3dCharacter::Create(objectData)) return false;
  m_tableInfo = DBC_Monster::GetById(GetTableIndex());
  // A missing row fails the creation even though the base part is already built, and
  // GUI3dObjectList then does not list the model.
  if (!m_tableInfo) {
    GLog::LogWarning("DBC_Monster not find {0}", GetTableIndex());
    return false;
  }
  m_ObjectRes->ShowShadow(false);
  return true;
}

void GUI3dMonster::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  GUI3dCharacter::ChangeObjectData(objectData);
  UpdateUICharacterPos();
}

bool GUI3dMonster::ChangeMotion(GMonsterAnimName::eAnim animName, bool isLoop,
                                GAnimPlayInfo::OnAnimationEnd onAnimationEnd) {
  GMonsterAnimName* names = GMonsterAnimName::Get();
  // Without the name table the name is empty and still goes to the base, whereas GUI3dNpc returns
  // false.
  const std::string name = names ? names->GetAnimName(GetTableIndex(), animName) : std::string();
  return GUI3dCharacter::ChangeMotion(name, isLoop, std::move(onAnimationEnd));
}

std::shared_ptr<GMonsterData> GUI3dMonster::GetMonsterData() const { return GetData<GMonsterData>(); }
