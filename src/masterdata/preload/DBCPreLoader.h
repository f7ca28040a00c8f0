#pragma once
// Loads whole lists of tables into their row caches at once (each table's
// CheckCache), so that the tables read everywhere are in memory before the
// game needs them; every other table still loads on its first use.
//
// The preloader keeps nothing of its own: a table it loaded stays loaded for
// the store's run, so a second call costs only the checks and reads nothing
// from the database. A table that cannot be read stops the list there: the
// call returns false, the failing table and those after it stay unloaded (the
// store's warning says why) and load on their first use.

#include <span>

#include "masterdata/store/DBC_Base.h"

class DBCPreLoader {
 public:
  // The 96 enumeration tables.
  static bool LoadTypes();
  // The data tables (every table that is not an enumeration table).
  static bool LoadDatas();
  // LoadTypes, then LoadDatas.
  static bool LoadAll();
  // What the start-up loads in its database step: LoadTypes, then the
  // start-up data tables ("Player", "Player_BasicDeck", "Player_LevelAbility",
  // "Player_LevelEXP", "Player_SlotPrice" and "System_ErrorMessage").
  static bool LoadStartUp();

  // CheckCache of every table of the list, in order, up to the first failure.
  static bool Load(std::span<const DBC_TableInfo> tables);
};
