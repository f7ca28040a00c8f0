#pragma once
// Item table ids of the currencies and special items the code names by number.

#include <cstdint>

struct Item_ConstId {
  static constexpr int32_t Gold = 1;
  static constexpr int32_t Vital = 2;  // stamina points (the player's Vp)
  static constexpr int32_t Crystal = 3;
  static constexpr int32_t Dena = 4;
  static constexpr int32_t Medal = 5;
  static constexpr int32_t Mileage = 6;
  static constexpr int32_t VPPotion = 10001;
  static constexpr int32_t DarkStone = 10004;
  static constexpr int32_t Oriharcon = 10005;
  static constexpr int32_t RelicBoxPiece = 10007;
  static constexpr int32_t MilitaryPoint = 10009;
  static constexpr int32_t CardRecall = 10010;
  static constexpr int32_t HeroStone = 10025;
};
