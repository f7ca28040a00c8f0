#pragma once
// The "new item" badge: the items that arrived and were not looked at yet,
// by object id. Adding sets the item's own new mark, removing and clearing
// take it off. Items moved into the warehouse stay held but light nothing.
// Data of another type than an item is ignored.

#include <cstdint>
#include <map>
#include <memory>

#include "masterdata/types/Type_ItemInven.h"
#include "player/badges/GNewMarkInfo.h"

class GItem;

class GNewMarkInfo_Item : public GNewMarkInfo {
 public:
  void Clear() override;
  void OnAddNewData(const std::any& customData) override;
  void OnRemoveNewData(const std::any& customData) override;
  // Some held item is not in the warehouse.
  bool IsNew() override;
  // Some held item of that bag tab is not in the warehouse.
  bool IsNewCategory(Type_ItemInven type) const;
  size_t Count() const { return m_Data.size(); }

 private:
  std::map<uint64_t, std::shared_ptr<GItem>> m_Data;
};
