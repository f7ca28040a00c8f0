#pragma once
// A pool of simple icon slots made from the template
// "UI/Common/BaseIcons/InfoIcon", kept by a template pool on its child object
// "GUIInfoSlotResPool". Every slot handed out stays listed (m_Datas) until
// Remove or RemoveAll; an inactive listed slot is handed out again by GetItem.
// Misses are warnings and null results. Main thread only.

#include <cstdint>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "engine/Object.h"
#include "ui/items/GUIISimpleSlot.h"

class GPrefabPool;

class GUIInfoSlotMgr : public GSingletoneByComponent<GUIInfoSlotMgr> {
 public:
  static constexpr const char* kTemplate = "UI/Common/BaseIcons/InfoIcon";

  void OnCreateInstance() override;

  // A new slot from the pool, listed and hidden; null with a warning.
  GUIISimpleSlot* Allocate();
  // The first listed inactive slot, else a new one; shown and placed under
  // `parent` when given. The kind and id are not used: the slot is not filled.
  GUIISimpleSlot* GetItem(GUIISimpleSlot::eType type, int32_t tableID, engine::GameObject* parent);
  // One slot per id: the listed slot at the same index, else a new one;
  // neither shown, placed nor filled.
  std::vector<GUIISimpleSlot*> GetItems(GUIISimpleSlot::eType type, const std::vector<int32_t>& amountID,
                                        engine::GameObject* parent);
  void Remove(GUIISimpleSlot* slot);
  // Forgets every slot; their objects stay with whoever holds them.
  void RemoveAll() { m_Datas.clear(); }
  void Destroy();
  void PreCreate(GUIISimpleSlot::eType /*type*/, int32_t /*amount*/) {}

  const std::vector<engine::Ref<GUIISimpleSlot>>& Datas() const { return m_Datas; }
  GPrefabPool* ResPoolMgr() const { return m_ResPoolMgr.Get(); }

 private:
  std::vector<engine::Ref<GUIISimpleSlot>> m_Datas;
  engine::Ref<GPrefabPool> m_ResPoolMgr;
};
