#pragma once
// Rows of the enumeration table "Type_BattleControl"; its ids are the values of Type_BattleControl.
// EffectSound: voice played when the guide starts; Ref_Color: tint "RRGGBB" of the guide.

#include <optional>

#include "engine/Math.h"
#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_BattleControl.h"

#define DBC_Type_BattleControl_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                \
  COL(std::string, DevName)                       \
  LANG(Name)                                      \
  COL(std::string, Name_Ref)                      \
  COL(std::string, EffectSound)                   \
  COL(std::string, Ref_Color)                     \
  COL(std::string, Color)

class DBC_Type_BattleControl : public DBC_TypeRow<DBC_Type_BattleControl> {
  DBC_TABLE(DBC_Type_BattleControl)

  // The guide tint of Ref_Color; nothing (the tint stays as it is) when it is
  // not a colour code.
  std::optional<engine::Color> GetRefColor() const;
};
