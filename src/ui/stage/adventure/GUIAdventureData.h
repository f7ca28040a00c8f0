#pragma once
// The stage records of the adventure map's open field, in stage-table order.

#include <cstdint>
#include <vector>

#include "stage/entry/GAdventureNpcData.h"

class GUIAdventureData {
 public:
  std::vector<GAdventureNpcData> m_Data;

  void Initialize() { m_Data.clear(); }
  void AddData(const GAdventureNpcData& data) { m_Data.push_back(data); }
  // The records of one map area, in insertion order.
  std::vector<GAdventureNpcData> GetNpcDataByAreaId(int32_t areaId) const;
};
