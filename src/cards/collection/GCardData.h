#pragma once
// GCardData: one owned card. `ObjectID` (the card index) names the card in the
// collection, in decks and in requests; `EntryID` is its card table row, which
// changes when the card is enchanted. The state word (CommonItemState) holds
// its ItemSlotFlag marks: Protected and Used from the server, NewArrival for
// cards gained while the client runs, NotAvaliable, Used and NAEquip from the
// marking routines of the card lists.

#include <cstdint>

#include "cards/collection/CommonItemState.h"

struct CardGuid;
class DBC_Card;

class GCardData : public CommonItemState {
 public:
  GCardData() = default;
  // EntryID and ObjectID from the id; Protected and Used from its card flags.
  explicit GCardData(const CardGuid& guid);
  virtual ~GCardData() = default;
  GCardData(const GCardData&) = default;
  GCardData& operator=(const GCardData&) = default;

  // Copies EntryID, ObjectID and the state word.
  virtual void CopyFromAnother(const GCardData& other);
  // A card with Used ranks before one without it (-1); 0 when both or neither have it.
  virtual int CompareTo(const GCardData& other) const;

  // The card's table row; none with the warning "DBC_Card is wrong. ID : {0}".
  const DBC_Card* GetMDBData() const;

  // Sets or clears the bits (the toggle of ChangeFlag, guarded).
  void SetFlag(ItemSlotFlag flag);
  void ClearFlag(ItemSlotFlag flag);
  bool HasFlag(ItemSlotFlag flag) const;

  uint32_t EntryID = 0;
  uint32_t ObjectID = 0;
};
