#pragma once
// Two lists of items split by kind: avatar pieces (slots 13 to 15) and the
// other equipment.

#include <memory>
#include <vector>

class GItem;

class GTypeItemList {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  virtual ~GTypeItemList() = default;
  void AddList(const ItemPtr& item);
  // Removes the first entry with the item's object id from the list of its kind.
  virtual void RemoveList(const ItemPtr& item);
  std::vector<ItemPtr>& GetEquipTypeItems() { return m_EquipItemList; }
  std::vector<ItemPtr>& GetAvatarTypeItems() { return m_AvatarItemList; }

 private:
  static bool isAvatar(const GItem& item);
  std::vector<ItemPtr> m_AvatarItemList;
  std::vector<ItemPtr> m_EquipItemList;
};
