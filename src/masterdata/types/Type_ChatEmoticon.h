/*
 * Numbers 13 emoticons from 1. Lovely (7) and love (9) are separate entries, so a search by name
 * must match the exact spelling.
 */
#pragma once
// Chat emoticons ("love" is in lower case).

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CHAT_EMOTICON_VALUES(X) \
  X(None, 0) \
  X(Smile, 1) \
  X(Cry, 2) \
  X(Shame, 3) \
  X(Strong, 4) \
  X(Hope, 5) \
  X(Wink, 6) \
  X(Lovely, 7) \
  X(Surprise, 8) \
  X(love, 9) \
  X(Opposition, 10) \
  X(GoodBye, 11) \
  X(Curious, 12) \
  X(Outcry, 13) \
  X(Max, 14)
G_ENUM(Type_ChatEmoticon, int32_t, G_TYPE_CHAT_EMOTICON_VALUES)
