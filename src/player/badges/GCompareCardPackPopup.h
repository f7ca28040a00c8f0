#pragma once
// GCompareCardPackPopup: newly obtained card packs, one per item table id,
// shown first in line in the card-pack compare window; an entry stays until
// RemoveFristItem drops it. Owned by the item store. Main thread only.

#include <memory>
#include <vector>

class GItem;

class GCompareCardPackPopup {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  void CheckNewCardPack(const ItemPtr& item);
  void AddCardPackList(const ItemPtr& item);
  void RemoveCardPackItem(const ItemPtr& item);
  void ShowPopup();
  void CloseWindow();
  void RemoveFristItem();
  void ClearCardPackShowList() { m_ShowItems.clear(); }
  void DisposeInstance() { m_ShowItems.clear(); }
  const std::vector<ItemPtr>& GetShowItems() const { return m_ShowItems; }

 private:
  std::vector<ItemPtr> m_ShowItems;
};
