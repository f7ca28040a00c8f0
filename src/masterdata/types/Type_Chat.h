#pragma once
// Chat channels (1 to 6) and the colour roles of chat texts.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CHAT_VALUES(X) \
  X(None, 0) \
  X(Normal, 1) \
  X(Whisper, 2) \
  X(Party, 3) \
  X(Guild, 4) \
  X(Battle, 5) \
  X(System, 6) \
  X(User, 7) \
  X(Enemy, 8) \
  X(Friend, 9) \
  X(Spell, 10) \
  X(Buff, 11) \
  X(Debuff, 12) \
  X(Who, 13) \
  X(Where, 14) \
  X(What, 15) \
  X(Notice, 16) \
  X(Tip, 17) \
  X(Event, 18) \
  X(Error, 19) \
  X(Max, 20)
G_ENUM(Type_Chat, int32_t, G_TYPE_CHAT_VALUES)
