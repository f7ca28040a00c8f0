#pragma once
// The damage lines of the chat's Battle channel: who hit whom with which
// spell for how much, the names and the spell in the chat model's colours.
// A line that cannot be composed (a unit or the spell gone) has an empty
// message, which the chat model drops. Names are players' own words and are
// escaped before they are coloured.

#include "net/protocol/records/SocialMessages.h"

enum class GChatBattleType : int32_t;
struct DamageInfo;

class GChat_Battle {
 public:
  // A Battle line without a speaker: `Mine` when the own avatar was hit,
  // `Monster` when it hit a monster.
  static NDChatReponse OnBattleMessage(GChatBattleType type, const DamageInfo& damage);
  static std::string MixBattleMessage(GChatBattleType type, const DamageInfo& damage);
};
