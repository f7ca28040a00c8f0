#pragma once
// New equipment better than what the character wears, at most one candidate
// per equipment slot, shown together in the new-item comparison window.

#include <memory>
#include <vector>

#include "ui/widgets/notice/GNoticePopupBase.h"

class GItem;

class GNoticePopup_CompareItem : public GNoticePopupBase {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  // Takes an item of the character's job (or of none), not in storage, of its
  // level, once the item store is initialised, and better than the item worn
  // in its slot (or for an empty slot).
  void CheckNewItem(const ItemPtr& item);
  void AddItem(const ItemPtr& item);
  void RemoveItem(const ItemPtr& item);
  static bool Compare(const GItem& sour, const GItem& dest);
  // The job, storage, level and store checks shared with the card packs.
  static bool IsOffered(const GItem& item);

  void Begin() override;
  int GetPriority() const override { return 100; }
  void OnEnable() override;
  void OnDisable() override;

  std::vector<ItemPtr> m_ShowItems;
};
