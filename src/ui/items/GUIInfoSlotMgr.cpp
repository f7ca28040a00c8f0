/*
 * Lends out icon slots and uses each object's active flag as the sign that it is taken.
 * OnCreateInstance must have built the pool before Allocate can succeed. A borrower releases a
 * slot for reuse by hiding it, or gives it back to the pool through Remove.
 */
#include "ui/items/GUIInfoSlotMgr.h"

#include <algorithm>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "startup/GPrefabPool.h"

void GUIInfoSlotMgr::OnCreateInstance() {
  m_Datas.clear();
  engine::GameObject* holder = engine::GameObject::Create("GUIInfoSlotResPool", transform());
  m_ResPoolMgr.Reset(holder->AddComponent<GPrefabPool>());
}

// The new slot is listed while still hidden, so it counts as free until someone shows it: a
// GetItem before that may hand out the same slot.
GUIISimpleSlot* GUIInfoSlotMgr::Allocate() {
  GPrefabPool* pool = m_ResPoolMgr.Get();
  GUIISimpleSlot* slot = pool ? pool->AllocItem<GUIISimpleSlot>(kTemplate, nullptr) : nullptr;
  if (!slot) {
    GLog::LogWarning("projectileObj is null");
    return nullptr;
  }
  m_Datas.emplace_back(slot);
  slot->gameObject()->SetActive(false);
  return slot;
}

GUIISimpleSlot* GUIInfoSlotMgr::GetItem(GUIISimpleSlot::eType /*type*/, int32_t /*tableID*/,
                                        engine::GameObject* parent) {
  GUIISimpleSlot* slot = nullptr;
  for (const auto& listed : m_Datas)
    if (GUIISimpleSlot* s = listed.Get(); s && !s->gameObject()->activeSelf()) {
      slot = s;
      break;
    }
  if (!slot) slot = Allocate();
  if (!slot) return nullptr;
  slot->gameObject()->SetActive(true);
  if (parent) slot->transform()->SetParent(parent->transform(), false);
  return slot;
}

// Only the number of ids matters. With two live slots listed and three ids, the first two are
// reused and one is allocated. The result is shorter than the list when an allocation fails.
std::vector<GUIISimpleSlot*> GUIInfoSlotMgr::GetItems(GUIISimpleSlot::eType /*type*/,
                                                      const std::vector<int32_t>& amountID,
                                                      engine::GameObject* /*parent*/) {
  std::vector<GUIISimpleSlot*> out;
  for (size_t i = 0; i < amountID.size(); ++i) {
    GUIISimpleSlot* slot = i < m_Datas.size() ? m_Datas[i].Get() : nullptr;
    if (!slot) slot = Allocate();
    if (slot) out.push_back(slot);
  }
  return out;
}

void GUIInfoSlotMgr::Remove(GUIISimpleSlot* slot) {
  if (!slot) return;
  if (GPrefabPool* pool = m_ResPoolMgr.Get()) pool->FreeItem(slot->gameObject());
  std::erase_if(m_Datas, [slot](const engine::Ref<GUIISimpleSlot>& s) { return s.Get() == slot; });
}

void GUIInfoSlotMgr::Destroy() {
  if (GPrefabPool* pool = m_ResPoolMgr.Get()) pool->Destroy();
}
