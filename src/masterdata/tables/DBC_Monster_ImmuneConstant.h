/*
 * Declares the row type for a set of immunity flags, one bool per effect, so a row can combine
 * them freely. Like the other monster tables it is a column list plus a class without methods,
 * with its table definition in DBC_MonsterTables.cpp.
 */
#pragma once
// Sets of crowd-control immunities: table "Monster_ImmuneConstant". The server
// applies them; the client only loads the table.

#include "masterdata/store/DBC_Base.h"

// The flags are independent columns: CC, Buff and Debuff stand beside the single effects, and
// nothing in this class derives one from another. A reader has to test the exact column it needs.
#define DBC_Monster_ImmuneConstant_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                    \
  COL(std::string, DevName)                           \
  COL(bool, KnockDown)                                \
  COL(bool, KnockBack)                                \
  COL(bool, ElectricShock)                            \
  COL(bool, Bind)                                     \
  COL(bool, Stiffen)                                  \
  COL(bool, Faint)                                    \
  COL(bool, Float)                                    \
  COL(bool, Frozen)                                   \
  COL(bool, Fetter)                                   \
  COL(bool, Silent)                                   \
  COL(bool, Paralysis)                                \
  COL(bool, Petrifaction)                             \
  COL(bool, CC)                                       \
  COL(bool, Buff)                                     \
  COL(bool, Debuff)

class DBC_Monster_ImmuneConstant : public DBC_Row<DBC_Monster_ImmuneConstant> {
  DBC_TABLE(DBC_Monster_ImmuneConstant)
};
