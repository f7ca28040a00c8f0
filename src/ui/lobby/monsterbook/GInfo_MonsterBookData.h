#pragma once
// The monster book's model, filled once from the master data: the open
// fields (DBC_Field rows with OpenFieldType 1) in table order, one tab each,
// and under each the NPCs marked for the book (DBC_Npc.MonsterBook) that
// stand in it. Misses answer -1, the smallest integer or nothing, with a
// warning.

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/lobby/monsterbook/GInfo_MonsterBookField.h"

class GInfo_MonsterBookData {
 public:
  static constexpr int32_t kOpenFieldType = 1;
  static constexpr int32_t kNoOrder = INT32_MIN;

  std::map<int32_t, GInfo_MonsterBookField> m_Datas;
  int32_t m_CurFieldID = 0;
  std::map<int32_t, int32_t> m_DatasOrder;

  void Initialize();
  bool ContainsField(int32_t id) const { return m_Datas.count(id) != 0; }
  int32_t GetFieldOrder(int32_t id) const;
  int32_t GetIndexField(int32_t position) const;
  const std::vector<int32_t>* GetFieldDatas(int32_t id) const;
  std::vector<std::string> GetFieldNames() const;
  int32_t GetMonsterCount() const { return static_cast<int32_t>(m_Datas.size()); }
  int32_t GetCurFieldID() const { return m_CurFieldID; }
  void SetFieldID(int32_t id) { m_CurFieldID = id; }
  void Reset() { m_CurFieldID = 0; }
};
