#include "SampleWorld.h"

namespace standins {

WorldSettings SampleWorldSettings() {
  WorldSettings s;
  s.startFieldId = 1001;
  s.startX = 0, s.startY = 0, s.startZ = 0;
  s.openedSlots = 3;
  s.maxSlots = 6;
  s.npcs = {{2001, 1001, 4, 0, 6}, {2002, 1001, -4, 0, 6}};
  s.monsters = {{3001, 1001, 10, 0, 12, 1}, {3001, 1001, 12, 0, 9, 1}, {3002, 1001, -10, 0, 12, 2}};
  return s;
}

}  // namespace standins
