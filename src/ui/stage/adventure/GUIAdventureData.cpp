/*
 * Selects records by a linear scan and returns copies, so the caller's list is independent of
 * m_Data.
 */
#include "ui/stage/adventure/GUIAdventureData.h"

std::vector<GAdventureNpcData> GUIAdventureData::GetNpcDataByAreaId(int32_t areaId) const {
  std::vector<GAdventureNpcData> out;
  for (const GAdventureNpcData& d : m_Data)
    if (d.AreaID == areaId) out.push_back(d);
  return out;
}
