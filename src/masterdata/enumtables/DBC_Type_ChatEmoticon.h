#pragma once
// Rows of the enumeration table "Type_ChatEmoticon"; its ids are the values of Type_ChatEmoticon.
// CardIcon: sprite name shown for the emoticon.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ChatEmoticon.h"

#define DBC_Type_ChatEmoticon_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(std::string, Name_Ref)                     \
  COL(std::string, CardIcon)                     \
  COL(std::string, Color)

class DBC_Type_ChatEmoticon : public DBC_TypeRow<DBC_Type_ChatEmoticon> {
  DBC_TABLE(DBC_Type_ChatEmoticon)
};
