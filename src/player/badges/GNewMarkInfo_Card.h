#pragma once
// The "new card" badge: the instance ids of new cards, per card usage
// (attack, defence, special), in the order the usages first appeared.
// Adding takes the new card (its instance id and card table id), removing an
// instance id.

#include <cstdint>
#include <utility>
#include <vector>

#include "masterdata/types/Type_SpellUsage.h"
#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_Card : public GNewMarkInfo {
 public:
  // What the card collection hands in for a card that arrives as new.
  struct CardData {
    uint32_t ObjectID = 0;  // the card's instance id
    int32_t EntryID = 0;    // its card table id
  };

  void Clear() override;
  // A CardData; the warning "Card DBC Failed Id {0}" when its table row is missing.
  void OnAddNewData(const std::any& customData) override;
  // An instance id (uint32_t or int32_t): taken from the first usage that holds it.
  void OnRemoveNewData(const std::any& customData) override;
  bool IsNew() override { return !m_Data.empty(); }
  // None: any usage; otherwise that usage holds a card.
  bool IsNew(Type_SpellUsage uiType) const;

 private:
  std::vector<std::pair<Type_SpellUsage, std::vector<uint32_t>>> m_Data;
};
