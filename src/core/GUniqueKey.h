#pragma once
// Counter of the ids the client gives to data it makes itself (client-side
// monsters, NPCs and spells): 1, 2, 3 ... for the whole run.

#include <cstdint>

#include "core/GSingletoneByClass.h"

class GUniqueKey : public GSingletoneByClass<GUniqueKey> {
 public:
  // The next id. Reaching the largest value logs a warning and returns it; the
  // call after that starts again from 0.
  uint32_t NewID();

  uint32_t m_CurrentID = 0;

 private:
  friend class GSingletoneByClass<GUniqueKey>;
  GUniqueKey() = default;
};
