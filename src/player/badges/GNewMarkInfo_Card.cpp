/*
 * Tracks new cards as groups of instance ids, one group per card usage, in a vector searched
 * linearly. Adding looks up the usage in the card table; removal gets just an instance id and so
 * searches the groups.
 */
#include "player/badges/GNewMarkInfo_Card.h"

#include <algorithm>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"

void GNewMarkInfo_Card::Clear() {
  for (auto& [usage, ids] : m_Data) ids.clear();
  m_Data.clear();
}

void GNewMarkInfo_Card::OnAddNewData(const std::any& customData) {
  // The pointer form of any_cast gives null for another type instead of throwing.
  const auto* card = std::any_cast<CardData>(&customData);
  if (!card) return;
  const DBC_Card* row = DBC_Card::GetById(card->EntryID);
  if (!row) return GLog::LogWarning("Card DBC Failed Id {0}", card->EntryID);
  const auto usage = static_cast<Type_SpellUsage>(row->UsageType);
  auto it = std::find_if(m_Data.begin(), m_Data.end(), [&](const auto& e) { return e.first == usage; });
  if (it == m_Data.end()) it = m_Data.insert(m_Data.end(), {usage, {}});
  // A card reported twice keeps one id, so one removal is enough.
  if (std::find(it->second.begin(), it->second.end(), card->ObjectID) == it->second.end())
    it->second.push_back(card->ObjectID);
}

void GNewMarkInfo_Card::OnRemoveNewData(const std::any& customData) {
  uint32_t id = 0;
  // any_cast matches the exact type, so unsigned and signed ids are tried in turn.
  if (const auto* u = std::any_cast<uint32_t>(&customData)) id = *u;
  else if (const auto* i = std::any_cast<int32_t>(&customData)) id = static_cast<uint32_t>(*i);
  else return;
  for (auto it = m_Data.begin(); it != m_Data.end(); ++it) {
    auto at = std::find(it->second.begin(), it->second.end(), id);
    if (at == it->second.end()) continue;
    it->second.erase(at);
    if (it->second.empty() && it->first != Type_SpellUsage::None) m_Data.erase(it);
    // Leaving at once avoids using an iterator the erase may have invalidated.
    return;
  }
}

bool GNewMarkInfo_Card::IsNew(Type_SpellUsage uiType) const {
  if (uiType == Type_SpellUsage::None) return !m_Data.empty();
  return std::any_of(m_Data.begin(), m_Data.end(), [&](const auto& e) { return e.first == uiType; });
}
