#pragma once
// Rows of the enumeration table "Type_RewardFrame"; its ids are the values of Type_RewardFrame.
// RewardFrame: not read.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_RewardFrame.h"

#define DBC_Type_RewardFrame_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(std::string, RewardFrame)                 \
  COL(std::string, Color)

class DBC_Type_RewardFrame : public DBC_TypeRow<DBC_Type_RewardFrame> {
  DBC_TABLE(DBC_Type_RewardFrame)
};
