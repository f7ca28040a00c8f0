#pragma once
// Small helpers over spell records.

#include <cstdint>

#include "combat/spells/GSpellData.h"

class GSpellDataExtention {
 public:
  // The record's unique id, 0 for none.
  static uint32_t GetUniqueKey(const GSpellData* spellData) { return spellData ? spellData->GetUniqueId() : 0; }
};
