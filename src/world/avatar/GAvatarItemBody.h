#pragma once
// The body costume: attached at its position's bone, then every skinned mesh
// bound to the wearer's own skeleton by bone name, rooted at "Bip001 Pelvis".

#include "world/avatar/GAvatarItemBase.h"

class GAvatarItemBody : public GAvatarItemBase {
 public:
  static constexpr const char* kRootBoneName = "Bip001 Pelvis";
  void AttackItemToBone() override;
};
