#pragma once
// A weapon: at its hand's bone for warriors and magicians; both hands of an
// assassin go to the assassin's weapon dummy bone.

#include "world/avatar/GAvatarItemBase.h"

class GAvatarItemWeapon : public GAvatarItemBase {
 public:
  static constexpr const char* kAssassinWeaponBone = "CH_A_Body_Avatar_Weapon_Cube_Dummy_003";
  void AttackItemToBone() override;
};
