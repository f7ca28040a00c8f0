#pragma once
// Rows of the table "Banned_ChatWord": the words the word filter rejects in
// chat texts, one per row.

#include "masterdata/store/DBC_Base.h"

#define DBC_Banned_ChatWord_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                             \
  COL(std::string, BannedWord)

class DBC_Banned_ChatWord : public DBC_Row<DBC_Banned_ChatWord> {
  DBC_TABLE(DBC_Banned_ChatWord)
};
