#pragma once
// The content announcements of the chat: another player reinforced or
// obtained a card or an item ("{0} 님이 {1} 에서 {2}{3}"). The player's name
// is escaped; a missing card or item row leaves its text empty.

#include "net/protocol/records/SocialMessages.h"

class GChat_Contents {
 public:
  // A line of type User without a speaker.
  static NDChatReponse OnContentMessage(const NDChatContent& content);
};
