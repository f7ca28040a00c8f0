#pragma once
// The aura lines of the chat's Battle channel: a buff or a debuff a spell put
// on the own avatar, in the chat model's colours. Auras that are neither give
// an empty message, which the chat model drops.

#include "net/protocol/records/SocialMessages.h"

class DBC_Spell;
class DBC_Spell_Aura;

class GChat_BattleAura {
 public:
  static NDChatReponse OnBattleAuraMessage(const DBC_Spell& spell, const DBC_Spell_Aura& aura);
};
