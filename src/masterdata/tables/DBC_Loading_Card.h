#pragma once
// Rows of the table "Loading_Card": the cards the card loading pages show, by
// page kind (Type_Loading 3, 6 or 7) and player class (Type_Job). On the
// awakening page MaterialCardID is the card before awakening and CardID the one
// after.

#include "masterdata/store/DBC_Base.h"

#define DBC_Loading_Card_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                          \
  COL(int32_t, LoadingType)                 \
  COL(int32_t, Job)                         \
  COL(int32_t, CardID)                      \
  COL(int32_t, MaterialCardID)

class DBC_Loading_Card : public DBC_Row<DBC_Loading_Card> {
  DBC_TABLE(DBC_Loading_Card)
};
