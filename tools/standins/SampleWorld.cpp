#include "SampleWorld.h"

namespace standins {

WorldSettings SampleWorldSettings() {
  WorldSettings s;
  s.startFieldId = 1001;
  // The sample field (data/Scenes/Field_Sample.scene) is 40 by 40 from the
  // origin, split by a wall along x = 20: the avatar begins in its south-west.
  s.startX = 5, s.startY = 0, s.startZ = 5;
  s.openedSlots = 3;
  s.maxSlots = 6;
  // The gate's guard and merchant, and the scout who leads into the goblin cave (stage 2101).
  s.npcs = {{2001, 1001, 8, 0, 12}, {2002, 1001, 12, 0, 4}, {2003, 1001, 14, 0, 12}};
  s.monsters = {{3001, 1001, 28, 0, 8, 1}, {3001, 1001, 32, 0, 12, 1}, {3002, 1001, 30, 0, 32, 2}};
  return s;
}

bool LoadFights(WorldSettings& settings, std::string& error, const std::string& folder) {
  settings.fights.clear();
  return FightScript::LoadFolder(folder, settings.fights, error);
}

bool LoadSocial(WorldSettings& settings, std::string& error, const std::string& file) {
  return ReadSocialContent(file, settings.social, error);
}

}  // namespace standins
