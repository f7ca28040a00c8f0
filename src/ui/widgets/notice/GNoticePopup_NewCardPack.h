#pragma once
// New card packs, one per kind; the first is shown in the card-pack window.

#include <memory>
#include <vector>

#include "ui/widgets/notice/GNoticePopupBase.h"

class GItem;

class GNoticePopup_NewCardPack : public GNoticePopupBase {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  // Takes a card pack that passes the checks of the comparison notice.
  void AddItem(const ItemPtr& item);
  // Appends it unless a pack of the same table id is listed.
  void AddCardPackList(const ItemPtr& item);
  void RemoveItem(const ItemPtr& item);

  void Begin() override;
  int GetPriority() const override { return 99; }
  void OnEnable() override;
  void OnDisable() override;

  std::vector<ItemPtr> m_ShowItems;
};
