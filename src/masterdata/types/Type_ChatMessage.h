#pragma once
// Kinds of automatic chat message.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CHAT_MESSAGE_VALUES(X) \
  X(None, 0) \
  X(TipChatMessage, 1) \
  X(EventChatMessage, 2) \
  X(Max, 3)
G_ENUM(Type_ChatMessage, int32_t, G_TYPE_CHAT_MESSAGE_VALUES)
