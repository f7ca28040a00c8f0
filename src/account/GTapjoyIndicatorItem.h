#pragma once
// The item area's analytics events. A card pack or item box opened from the
// bag (first opening or retry) reports category "Item", name "Use", with the
// player level, the text parameters "NULL", the player tag, the place and the
// item table id, and the avatar's numbers with the count opened.

#include <cstdint>

class GTapjoyIndicatorItem {
 public:
  GTapjoyIndicatorItem() = delete;

  static constexpr const char* kCardPackPlace = "인벤토리_카드팩";
  static constexpr const char* kItemBoxPlace = "인벤토리_아이템상자";

  static void Use(const char* place, int32_t itemTableId, int32_t count);
};
