#pragma once
// A monster model in a window, bound to its DBC_Monster row (the entry of its id).

#include "ui/framework/render3d/GUI3dCharacter.h"
#include "world/monsters/GMonsterAnimName.h"

class DBC_Monster;
struct GMonsterData;

class GUI3dMonster : public GUI3dCharacter {
 public:
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;

  using GUI3dCharacter::ChangeMotion;
  bool ChangeMotion(GMonsterAnimName::eAnim animName, bool isLoop,
                    GAnimPlayInfo::OnAnimationEnd onAnimationEnd = {});
  std::shared_ptr<GMonsterData> GetMonsterData() const;
  const DBC_Monster* GetTableInfo() const { return m_tableInfo; }

 private:
  const DBC_Monster* m_tableInfo = nullptr;
};
