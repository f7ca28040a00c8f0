/*
 * Builds the monster book's index: which fields have a tab, in which position, and which monsters
 * belong to each. Initialize fills both maps from the master data, and the other methods only read
 * them, so it must run first.
 */
#include "ui/lobby/monsterbook/GInfo_MonsterBookData.h"

#include <algorithm>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"

// Clears everything first, so it can be run again. Fields are entered before monsters, because a
// monster is accepted only if its field is already there.
void GInfo_MonsterBookData::Initialize() {
  m_Datas.clear();
  m_DatasOrder.clear();
  m_CurFieldID = 0;
  for (const DBC_Field* field : DBC_Field::Select()) {
    if (field->OpenFieldType != kOpenFieldType) continue;
    if (m_DatasOrder.empty()) m_CurFieldID = field->ID;
    // The size before the insertion is the next free position, so accepted fields get 0, 1, 2 and
    // so on; the one at 0 also becomes the current field.
    m_DatasOrder[static_cast<int32_t>(m_DatasOrder.size())] = field->ID;
    // Creates an empty list, so a field without monsters is still found by GetFieldDatas.
    m_Datas[field->ID];
  }
  for (const DBC_Npc* npc : DBC_Npc::Select()) {
    if (!npc->MonsterBook) continue;
    auto it = m_Datas.find(npc->OpenFiedID);
    if (it == m_Datas.end()) {
      GLog::LogWarning("Dic Must Have all Openfield ID");
      continue;
    }
    std::vector<int32_t>& list = it->second.m_Datas;
    if (std::find(list.begin(), list.end(), npc->ID) != list.end()) {
      GLog::LogWarning("This List Must have one monster ID.");
      continue;
    }
    list.push_back(npc->ID);
  }
}

// Searches by value, since the map is keyed by position; an id without a tab gives kNoOrder.
int32_t GInfo_MonsterBookData::GetFieldOrder(int32_t id) const {
  for (const auto& [position, fieldId] : m_DatasOrder)
    if (fieldId == id) return position;
  return kNoOrder;
}

int32_t GInfo_MonsterBookData::GetIndexField(int32_t position) const {
  auto it = m_DatasOrder.find(position);
  if (it == m_DatasOrder.end()) {
    GLog::LogWarning("m_DatasOrder Index has some trouble.");
    return -1;
  }
  return it->second;
}

// The pointer leads into the stored map, so it must not be kept across another Initialize. Null
// means an unknown field, while an empty list means a field without monsters.
const std::vector<int32_t>* GInfo_MonsterBookData::GetFieldDatas(int32_t id) const {
  auto it = m_Datas.find(id);
  if (it == m_Datas.end()) {
    GLog::LogCounter0("Dic Must Have all Openfield ID");
    return nullptr;
  }
  return &it->second.m_Datas;
}

std::vector<std::string> GInfo_MonsterBookData::GetFieldNames() const {
  std::vector<std::string> names;
  for (const auto& [position, fieldId] : m_DatasOrder) {
    const DBC_Field* row = DBC_Field::GetById(fieldId);
    if (!row) {
      GLog::LogWarning("dbc is null. ID : {0}", fieldId);
      names.emplace_back();  // keeps the names at their tab positions
      continue;
    }
    names.push_back(row->StageName);
  }
  return names;
}
