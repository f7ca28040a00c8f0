#pragma once
// A player model in a window: the job's DBC_Player row and the equipment
// visuals of its record (body, the weapon in both hands, booster), loaded at
// once whenever the record is applied or updated. Only job and equipment of
// the record matter: the model never reads the rest.

#include "ui/framework/render3d/GUI3dCharacter.h"
#include "world/avatar/GAvatarItemCtrl.h"
#include "world/players/GPlayerAnimName.h"

class DBC_Player;
struct GPlayerData;

class GUI3dPlayer : public GUI3dCharacter {
 public:
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void Destroy() override;
  void OnDespawn() override;
  void OnAllocItem() override;
  void OnFreeItem() override;
  Type_Job GetJob() const override;
  void OnUpdateData() override;
  bool IsUI3dPlayer() const override { return true; }
  void OnCreateResource() override;

  using GUI3dCharacter::ChangeMotion;
  bool ChangeMotion(GPlayerAnimName::eAnim anim, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd = {});
  // The clip "CH_<job>_<animName>".
  bool ChangeMotionByString(const std::string& animName, bool isLoop,
                            GAnimPlayInfo::OnAnimationEnd onAnimationEnd = {});
  std::shared_ptr<GPlayerData> GetPlayerData() const;
  const DBC_Player* GetTableInfo() const { return m_tableInfo; }
  GAvatarItemCtrl& GetAvatarItemCtrl() { return m_AvatarItemCtrl; }

 private:
  void ApplyEquipment();

  const DBC_Player* m_tableInfo = nullptr;
  GAvatarItemCtrl m_AvatarItemCtrl;
};
