#pragma once
// The option-text kinds of the item popup's option column, in the builder's
// order: ability values, special options, the equipment set (picture and the
// bonus of 2 to 6 pieces), the expiry count-down, the description; and the
// stack count, which the popup's base block shows instead.

#include "ui/items/GUIOptionTextBase.h"

class GUIDefaultOptionText : public GUIOptionTextBase {
 protected:
  void MakeRows(bool rowOnly) override;
};

class GUISpecialOptionText : public GUIOptionTextBase {
 protected:
  void MakeRows(bool rowOnly) override;
};

class GUISetOptionText : public GUIOptionTextBase {
 public:
  // A set picture nothing fills: the picture is the set-sprite row.
  engine::Ref<engine::GameObject> SetBackGround;
  engine::Ref<engine::GameObject> ItemSlotWiget;
  engine::Ref<engine::GameObject> SetHelmet;
  engine::Ref<engine::GameObject> SetArmor;
  engine::Ref<engine::GameObject> SetShoulder;
  engine::Ref<engine::GameObject> SetGauntlet;
  engine::Ref<engine::GameObject> SetBelt;
  engine::Ref<engine::GameObject> SetBoots;

 protected:
  void MakeRows(bool rowOnly) override;
};

class GUIExpireOptionText : public GUIOptionTextBase {
 protected:
  void MakeRows(bool rowOnly) override;
};

class GUIDescriptionOptionText : public GUIOptionTextBase {
 protected:
  void MakeRows(bool rowOnly) override;
};

class GUIStakableOptionText : public GUIOptionTextBase {
 protected:
  void MakeRows(bool rowOnly) override;
};
