#pragma once
// Chat emoticons ("love" is in lower case).

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ChatEmoticon : int32_t {
  None = 0,
  Smile = 1,
  Cry = 2,
  Shame = 3,
  Strong = 4,
  Hope = 5,
  Wink = 6,
  Lovely = 7,
  Surprise = 8,
  love = 9,
  Opposition = 10,
  GoodBye = 11,
  Curious = 12,
  Outcry = 13,
  Max = 14,
};
G_ENUM_NAMES(Type_ChatEmoticon)
