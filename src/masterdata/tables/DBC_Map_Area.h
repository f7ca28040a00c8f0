#pragma once
// Areas (pages) of an open field's adventure map: table "Map_Area", with the
// difficulties each area offers. The first area of a field in table order
// decides the difficulties of all its stages outside the adventure map.

#include <optional>
#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_DifficultyBattle.h"

#define DBC_Map_Area_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                      \
  COL(int32_t, FieldID)                 \
  LANG(AreaName)                        \
  COL(bool, Normal)                     \
  COL(bool, Hard)                       \
  COL(bool, Hell)                       \
  COL(std::string, Adventure_BG)

class DBC_Map_Area : public DBC_Row<DBC_Map_Area> {
  DBC_TABLE(DBC_Map_Area)

  // The areas of an open field in table order (one page each), and the first.
  static std::vector<const DBC_Map_Area*> OfField(int32_t fieldId);
  static const DBC_Map_Area* FirstOfField(int32_t fieldId);

  bool Allows(Type_DifficultyBattle difficulty) const;
  // The offered difficulties in the order Normal, Hard, Hell.
  std::vector<Type_DifficultyBattle> AllowedDifficulties() const;
  // The difficulty a page selects when none is chosen: the first offered.
  std::optional<Type_DifficultyBattle> FirstAllowedDifficulty() const;
};
