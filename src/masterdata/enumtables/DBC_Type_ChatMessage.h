#pragma once
// Rows of the enumeration table "Type_ChatMessage"; its ids are the values of Type_ChatMessage.
// IntervalTime: repeat interval of the kind in milliseconds.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ChatMessage.h"

#define DBC_Type_ChatMessage_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(int32_t, IntervalTime)                    \
  COL(std::string, Color)

class DBC_Type_ChatMessage : public DBC_TypeRow<DBC_Type_ChatMessage> {
  DBC_TABLE(DBC_Type_ChatMessage)

  // The repeat interval of a kind in whole seconds: IntervalTime / 1000, at
  // least 1; 1,000,000 when the kind has no row.
  static int32_t GetIntervalSeconds(Type_ChatMessage type);
};
