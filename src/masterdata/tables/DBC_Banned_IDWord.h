#pragma once
// Rows of the table "Banned_IDWord": the words the word filter rejects in the
// ids a player chooses, one per row.

#include "masterdata/store/DBC_Base.h"

#define DBC_Banned_IDWord_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                           \
  COL(std::string, BannedWord)

class DBC_Banned_IDWord : public DBC_Row<DBC_Banned_IDWord> {
  DBC_TABLE(DBC_Banned_IDWord)
};
