#pragma once
// Rows of the enumeration table "Type_AvatarEquipPosition"; its ids are the values of Type_AvatarEquipPosition.
// BoneName: bone the avatar piece is placed under (empty: the character root).

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_AvatarEquipPosition.h"

#define DBC_Type_AvatarEquipPosition_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                      \
  COL(std::string, DevName)                             \
  LANG(Name)                                            \
  COL(std::string, Name_Ref)                            \
  COL(std::string, BoneName)                            \
  COL(std::string, Color)

class DBC_Type_AvatarEquipPosition : public DBC_TypeRow<DBC_Type_AvatarEquipPosition> {
  DBC_TABLE(DBC_Type_AvatarEquipPosition)
};
