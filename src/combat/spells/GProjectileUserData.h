#pragma once
// What a spell's missile carries to its arrival callback: the spell it belongs
// to (not owned; the spell waits for the missile, so it outlives it) and the id
// of the unit it was aimed at (0 for a missile aimed at a point).

#include <cstdint>

class GSpellData;

class GProjectileUserData {
 public:
  GSpellData* SpellData = nullptr;
  uint64_t TargetId = 0;
};
