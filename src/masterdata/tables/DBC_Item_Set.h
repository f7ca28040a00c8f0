#pragma once
// Set bonuses: table "Item_Set", one row per bonus step of a set (`SetID`, as
// the items' `SetID`): the bonus option that `SetCount` equipped pieces give.
// The stored `Setname` and the computed `SetName()` both exist.

#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_Item.h"

#define DBC_Item_Set_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                      \
  COL(std::string, Setname)             \
  LANG(SetName)                         \
  COL(int32_t, ItemRare)                \
  COL(int32_t, SetID)                   \
  COL(int32_t, Job)                     \
  COL(int32_t, SetCount)                \
  COL(int32_t, Setoption)               \
  COL(int32_t, Optionvalue01)           \
  COL(float, Optionvalue02)

class DBC_Item_Set;

// One bonus step of a set as the item windows list it.
struct DBC_ItemSetStep {
  const DBC_Item_Set* Row = nullptr;
  bool Active = false;
};

class DBC_Item_Set : public DBC_Row<DBC_Item_Set> {
  DBC_TABLE(DBC_Item_Set)

  static constexpr int32_t kMinPieces = 2;
  static constexpr int32_t kMaxPieces = 6;

  // The set's first row in table order, which names it.
  static const DBC_Item_Set* Find(int32_t setId);
  // The first row of the set's step for `pieces` equipped pieces.
  static const DBC_Item_Set* FindStep(int32_t setId, int32_t pieces);
  // The steps for 2 to 6 pieces, those up to `equippedPieces` active; a step
  // without a row is skipped.
  static std::vector<DBC_ItemSetStep> Steps(int32_t setId, int32_t equippedPieces);
  DBC_ItemOption Option() const {
    return {static_cast<Type_ItemOption>(Setoption), Optionvalue01, Optionvalue02};
  }
};
