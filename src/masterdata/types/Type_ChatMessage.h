#pragma once
// Kinds of automatic chat message.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ChatMessage : int32_t {
  None = 0,
  TipChatMessage = 1,
  EventChatMessage = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_ChatMessage)
