/*
 * Moves spell records between the shared pool and one unit's list. The list holds the owning
 * pointer while a spell lives and callers get raw pointers, which are good only until the record
 * is released.
 */
#include "combat/spells/GSpellDataList.h"

#include <algorithm>

#include "combat/spells/GSpellCtrl.h"
#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellDataPool.h"
#include "core/GLog.h"

GSpellData* GSpellDataList::CreateSpellData(int32_t spellId) {
  GSpellDataPool* pool = GSpellDataPool::Get();
  if (!pool) return nullptr;
  std::shared_ptr<GSpellData> record = pool->AllocItem();
  if (!record) return nullptr;
  if (!record->Create(m_SpellCtrl, spellId)) {
    // Never listed, so it goes straight back to the pool.
    pool->FreeItem(record);
    return nullptr;
  }
  m_SpellInfos.push_back(record);
  // Checked after the insert: the sixth record is the first to warn, and it is still returned.
  if (static_cast<int32_t>(m_SpellInfos.size()) > SpellDataLimit)
    GLog::LogWarning("SpellData Count is over count! {0}", m_SpellInfos.size());
  return record.get();
}

void GSpellDataList::DestroySpellData(GSpellData* spellData) {
  if (!spellData) {
    GLog::LogWarning("RemoveSpellData spellData is null!!");
    return;
  }
  auto it = std::find_if(m_SpellInfos.begin(), m_SpellInfos.end(),
                         [spellData](const std::shared_ptr<GSpellData>& r) { return r.get() == spellData; });
  if (it == m_SpellInfos.end()) {
    GLog::LogWarning("find fail spellData. Spell ID[{0}]", spellData->GetSpellID());
    return;
  }
  // Taken out of the slot first, so that the record outlives the erase and can still be passed to
  // the pool and the owner.
  std::shared_ptr<GSpellData> record = std::move(*it);
  record->Destroy();
  m_SpellInfos.erase(it);
  if (GSpellDataPool* pool = GSpellDataPool::Get()) pool->FreeItem(record);
  if (m_SpellCtrl) m_SpellCtrl->OnDestroySpellData(record.get());
}

GSpellData* GSpellDataList::GetSpellData(int32_t spellId) const {
  // With spells 12, 30, 12 in the list, a search for 12 returns the third record.
  for (auto it = m_SpellInfos.rbegin(); it != m_SpellInfos.rend(); ++it)
    if ((*it)->GetSpellID() == spellId) return it->get();
  return nullptr;
}

void GSpellDataList::OnFreeItem() {
  std::vector<std::shared_ptr<GSpellData>> records;
  // The list is already empty while the records are being destroyed. The controller pointer stays,
  // so the list can be filled again.
  records.swap(m_SpellInfos);
  GSpellDataPool* pool = GSpellDataPool::Get();
  for (const std::shared_ptr<GSpellData>& record : records) {
    record->Destroy();
    if (pool) pool->FreeItem(record);
  }
}

void GSpellDataList::Clear() {
  OnFreeItem();
  // From here CreateSpellData gives none until Init sets a controller, because Create refuses a
  // null owner.
  m_SpellCtrl = nullptr;
}
