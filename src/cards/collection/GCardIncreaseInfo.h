#pragma once
// The two kinds of bonus a card's figures may take: the holy stones equipped
// for its group and the faction step of enchant levels.

#include <cstdint>
#include <vector>

class DBC_Item_HolyStone;

struct GCardIncreaseInfo {
  std::vector<const DBC_Item_HolyStone*> HolyStone;
  int32_t TypeIncrease = 0;
};
