#pragma once
// The process-wide pool of spell records, shared by every unit's spell
// control. Two records are made ahead; an empty pool makes another, and records
// given back are kept for reuse (no upper bound). Made on first use. Main
// thread only.

#include <memory>

#include "combat/spells/GSpellData.h"
#include "core/GObjectPool.h"
#include "core/GSingletoneByClass.h"

class GSpellDataPool : public GSingletoneByClass<GSpellDataPool> {
 public:
  using Item = std::shared_ptr<GSpellData>;

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

  Item AllocItem() { return m_Pool.AllocItem(); }
  // Back to the pool; a record not in use is ignored.
  void FreeItem(const Item& item) { m_Pool.FreeItem(item); }
  size_t FreeCount();

 private:
  GObjectPool<Item, Item> m_Pool;
};
