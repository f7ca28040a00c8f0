// The codec of the records in CardMessages.h.

#include "net/protocol/records/CardMessages.h"

#include "core/codec/ProtoJsonImpl.h"

// Applies the JSON codec macro to each record in the header's list, then defines two stateless
// rules that judge a hand card against the modifiers or blocks passed in.
G_CARD_MESSAGE_RECORDS(PROTO_JSON_RECORD)

int32_t CardShownCost(const CardModifierTarget& card, const std::vector<MpModifier>& modifiers) {
  // Summed in 64 bits and clamped only after the loop, so modifier order does not matter: base 2
  // with -5 and +4 gives 1, not 4.
  int64_t cost = card.BaseCost;
  for (const MpModifier& m : modifiers) {
    bool applies = false;
    switch (m.Condition) {
      case MpModifierType::All:
      case MpModifierType::OneTime: applies = true; break;
      case MpModifierType::School: applies = card.School == m.CondValue; break;
      case MpModifierType::Faction: applies = card.Faction == m.CondValue; break;
      case MpModifierType::Usage: applies = card.Usage == m.CondValue; break;
      // Widening keeps the comparison signed; without it a CondValue of -1 would match id
      // 4294967295.
      case MpModifierType::Target: applies = static_cast<int64_t>(card.CardId) == m.CondValue; break;
    }
    if (applies) cost += m.ModMp;
  }
  if (cost < 1) return 0;
  return cost > INT32_MAX ? INT32_MAX : static_cast<int32_t>(cost);
}

bool IsCardBlocked(const CardModifierTarget& card, const std::vector<CardBlockModifier>& blocks) {
  for (const CardBlockModifier& b : blocks) {
    switch (b.Condition) {
      case CardBlockType::School: if (card.School == b.CondValue) return true; break;
      case CardBlockType::Faction: if (card.Faction == b.CondValue) return true; break;
      case CardBlockType::Usage: if (card.Usage == b.CondValue) return true; break;
      // Tests the base cost, so modifiers added up by CardShownCost do not change a block.
      case CardBlockType::OverMp: if (card.BaseCost >= b.CondValue) return true; break;
      case CardBlockType::UnderMp: if (card.BaseCost <= b.CondValue) return true; break;
    }
  }
  return false;
}
