#pragma once
// Card-making recipes: table "Card_Making", one row per card that can be made.
// No primary key (see DBC_Card_Awakening.h). `MaterialID` is an item id.

#include <unordered_map>
#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_CardMaking.h"
#include "masterdata/types/Type_Job.h"

#define DBC_Card_Making_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(int32_t, Job)                        \
  COL(int32_t, MakingType)                 \
  COL(int32_t, ResultCardID)               \
  COL(int32_t, MaterialID)                 \
  COL(int32_t, Count)                      \
  COL(int32_t, RequireGold)

class DBC_Card_Making : public DBC_Row<DBC_Card_Making> {
  DBC_TABLE(DBC_Card_Making)
  static constexpr bool HasPrimaryKey = false;

  // The recipes of one making list of a class, in table order.
  static std::vector<const DBC_Card_Making*> Recipes(Type_Job job, Type_CardMaking makingType);
  // Every recipe by the card it makes. `ResultCardID` must be unique: a second
  // row for one card logs "Result Card Id must Unique in DBC_Card_Making" and
  // gives an empty map, so that no card can be made.
  static std::unordered_map<int32_t, const DBC_Card_Making*> ByResultCard();
  // The first recipe in table order that yields `cardId`, or none.
  static const DBC_Card_Making* FindByResultCard(int32_t cardId);
};
