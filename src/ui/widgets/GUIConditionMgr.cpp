/*
 * A check passes through three layers: the manager finds the entry, the entry finds the condition,
 * the condition compares. m_Data owns the entries and serves look-ups by key, while m_Order holds
 * raw pointers to the same entries for look-ups by id, so both must be filled and emptied
 * together.
 */
#include "ui/widgets/GUIConditionMgr.h"

#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_UIWindow.h"

// Under and Over are strict: with a limit of 30, Under accepts 29 and refuses 30, and Over accepts
// 31 and refuses 30.
bool GUIConditionMgr::UIConditionData::Condition::Check(int32_t value) const {
  switch (m_Type) {
    case eCondType::Under: return value < m_Value;
    case eCondType::Over: return value > m_Value;
    case eCondType::Equal: return value == m_Value;
  }
  return false;
}

bool GUIConditionMgr::UIConditionData::AddCondition(const std::string& name, int32_t value, eCondType condtype) {
  // A repeated name keeps its first limit, so this call cannot change an existing one.
  if (m_Conditions.contains(name)) {
    GLog::LogWarning("Already has same key");
    return false;
  }
  m_Conditions[name] = Condition{condtype, value};
  return true;
}

const GUIConditionMgr::UIConditionData::Condition* GUIConditionMgr::UIConditionData::GetCondition(
    const std::string& name) const {
  auto it = m_Conditions.find(name);
  return it != m_Conditions.end() ? &it->second : nullptr;
}

bool GUIConditionMgr::UIConditionData::CheckOne(const std::string& name, int32_t value) const {
  const Condition* cond = GetCondition(name);
  if (!cond) {
    GLog::LogWarning("GUIConditionMgr: {0} has no condition {1}", m_Key, name);
    return false;
  }
  return cond->Check(value);
}

// Stops at the first failure, so later names are neither compared nor warned about.
bool GUIConditionMgr::UIConditionData::CheckAll(const Conditions& conds) const {
  for (const auto& [name, value] : conds)
    if (!CheckOne(name, value)) return false;
  return true;
}

void GUIConditionMgr::OnCreateInstance() {
  for (const DBC_Type_UIWindow* row : DBC_Type_UIWindow::Select()) {
    auto entry = std::make_unique<UIConditionData>(row->Name(), static_cast<int32_t>(row->ID));
    entry->AddCondition("Level", row->MinLevel, eCondType::Under);
    // A row whose name is taken is dropped whole: it never enters m_Order either, so the id
    // look-up cannot return it.
    if (m_Data.contains(entry->m_Key)) {
      GLog::LogWarning("SameKey is not applied");
      continue;
    }
    // The raw pointer has to be taken before the move below empties the unique_ptr. The entry
    // itself stays at its address, so the pointer remains good.
    m_Order.push_back(entry.get());
    m_Data.emplace(entry->m_Key, std::move(entry));
  }
}

void GUIConditionMgr::OnDestroyInstance() {
  GSingletoneByClass<GUIConditionMgr>::OnDestroyInstance();
  m_Order.clear();
  m_Data.clear();
}

GUIConditionMgr::UIConditionData* GUIConditionMgr::Find(const std::string& key) const {
  auto it = m_Data.find(key);
  return it != m_Data.end() ? it->second.get() : nullptr;
}

// Entries made by CreateConditionData share DEFAULT_ID, so looking up that id cannot tell them
// apart.
GUIConditionMgr::UIConditionData* GUIConditionMgr::FindById(int32_t id) const {
  for (UIConditionData* entry : m_Order)
    if (entry->m_Id == id) return entry;
  return nullptr;
}

// The returned entry belongs to m_Data: callers must not delete it or keep it past
// OnDestroyInstance.
GUIConditionMgr::UIConditionData* GUIConditionMgr::CreateConditionData(const std::string& key) {
  if (m_Data.contains(key)) {
    GLog::LogWarning("SameKey is not applied");
    return nullptr;
  }
  auto entry = std::make_unique<UIConditionData>(key, DEFAULT_ID);
  UIConditionData* made = entry.get();
  m_Order.push_back(made);
  m_Data.emplace(key, std::move(entry));
  return made;
}

bool GUIConditionMgr::RegistConditionByStr(const std::string& key, const std::string& condition, int32_t value,
                                           eCondType type) {
  UIConditionData* entry = Find(key);
  // An unknown key gives false without a warning, the same answer as a refused duplicate.
  return entry && entry->AddCondition(condition, value, type);
}

bool GUIConditionMgr::CheckConditionByStr(const std::string& key, const std::string& condition, int32_t value) const {
  const UIConditionData* entry = Find(key);
  return entry && entry->CheckOne(condition, value);
}

bool GUIConditionMgr::CheckAllConditionByStr(const std::string& key, const Conditions& conds) const {
  const UIConditionData* entry = Find(key);
  return entry && entry->CheckAll(conds);
}

bool GUIConditionMgr::RegisterConditonByTableId(int32_t id, const std::string& condition, int32_t value,
                                                eCondType type) {
  UIConditionData* entry = FindById(id);
  return entry && entry->AddCondition(condition, value, type);
}

bool GUIConditionMgr::CheckConditionByTableId(int32_t id, const std::string& condition, int32_t value) const {
  const UIConditionData* entry = FindById(id);
  return entry && entry->CheckOne(condition, value);
}

bool GUIConditionMgr::CheckAllConditionByTableId(int32_t id, const Conditions& conds) const {
  const UIConditionData* entry = FindById(id);
  return entry && entry->CheckAll(conds);
}
