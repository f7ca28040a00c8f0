#pragma once
// The NPC ids of one open field in the monster book, in table order, without
// repeats.

#include <cstdint>
#include <vector>

class GInfo_MonsterBookField {
 public:
  std::vector<int32_t> m_Datas;

  const std::vector<int32_t>& GetDatas() const { return m_Datas; }
  void End() { m_Datas.clear(); }
};
