#pragma once
// An NPC model in a window, bound to its DBC_Npc row (the entry of its id).

#include "ui/framework/render3d/GUI3dCharacter.h"
#include "world/npcs/GNpcAnimName.h"

class DBC_Npc;
struct GNpcData;

class GUI3dNpc : public GUI3dCharacter {
 public:
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void OnCreateResource() override;

  using GUI3dCharacter::ChangeMotion;
  bool ChangeMotion(GNpcAnimName::eAnim animName, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd = {});
  // The clip of the row's animation name and `animName`; false without playing
  // when that gives no name.
  bool ChangeMotionByString(const std::string& animName, bool isLoop,
                            GAnimPlayInfo::OnAnimationEnd onAnimationEnd = {});
  std::shared_ptr<GNpcData> GetNpcData() const;
  const DBC_Npc* GetTableInfo() const { return m_tableInfo; }

 private:
  const DBC_Npc* m_tableInfo = nullptr;
};
