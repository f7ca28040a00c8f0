/*
 * Converts between live managers, keyed by animation name, and two parallel stored lists in which
 * entry i of the names belongs to entry i of the records. DeSerialize fills the map from the
 * lists, AddData adds to it directly, and Serialize rebuilds the lists from whatever the map then
 * holds. m_SignalType selects the one kind of cue that is copied in either direction, so it must
 * be set before both.
 */
#include "presentation/signals/GSignal_AnimMgr.h"

#include <algorithm>

#include "core/GUtil_Env.h"
#include "presentation/signals/GSignal_Manager.h"
#include "presentation/signals/GSignal_MgrBackUp.h"

void GSignal_AnimMgr::Clear() {
  for (auto& [name, manager] : m_DicSigMgr)
    if (manager) manager->Clear();
  m_DicSigMgr.clear();
}

// The lists are rebuilt from nothing, so an animation missing from the map is gone from them
// afterwards.
void GSignal_AnimMgr::Serialize(const std::string& filter) {
  m_ListAnimBack.clear();
  m_ListSignalMgrBack.clear();
  size_t position = 0;
  for (const auto& [name, manager] : m_DicSigMgr) {
    if (!filter.empty() && name.find(filter) == std::string::npos) {
      if (std::find(m_ListAnimBack.begin(), m_ListAnimBack.end(), name) != m_ListAnimBack.end()) {
        m_ListAnimBackRemove.push_back(name);
        if (position < m_ListSignalMgrBack.size()) m_ListSignalMgrBackRemove.push_back(m_ListSignalMgrBack[position]);
      }
      ++position;
      continue;
    }
    // Skipping before either push keeps the two lists in step; an animation without cues gets
    // neither a name nor a record.
    if (!manager || manager->m_ListSignal.empty()) continue;
    m_ListAnimBack.push_back(name);
    auto record = std::make_shared<GSignal_MgrBackUp>();
    for (const auto& cue : manager->m_ListSignal) {
      // This changes the live cue itself: an unnamed cue of "run" is called "run" from here on.
      if (cue->m_Signal->m_Name.empty()) cue->m_Signal->m_Name = name;
      record->AddData(cue, m_SignalType);
    }
    m_ListSignalMgrBack.push_back(std::move(record));
    ++position;
  }
  for (const std::string& name : m_ListAnimBackRemove) {
    auto it = std::find(m_ListAnimBack.begin(), m_ListAnimBack.end(), name);
    if (it != m_ListAnimBack.end()) m_ListAnimBack.erase(it);
  }
  for (const auto& record : m_ListSignalMgrBackRemove) {
    record->Clear(m_SignalType);
    auto it = std::find(m_ListSignalMgrBack.begin(), m_ListSignalMgrBack.end(), record);
    if (it != m_ListSignalMgrBack.end()) m_ListSignalMgrBack.erase(it);
  }
  m_ListAnimBackRemove.clear();
  m_ListSignalMgrBackRemove.clear();
}

void GSignal_AnimMgr::DeSerialize(GObject* owner) {
  const bool editing = GUtil::IsEditorMode();
  for (size_t i = 0; i < m_ListAnimBack.size() && i < m_ListSignalMgrBack.size(); ++i) {
    const std::string& name = m_ListAnimBack[i];
    // A name already in the map keeps its manager, so unsaved edits survive a second call and the
    // first of two equal stored names wins.
    if (m_DicSigMgr.contains(name) || !m_ListSignalMgrBack[i]) continue;
    auto manager = m_ListSignalMgrBack[i]->GetCopyData(m_SignalType, owner);
    // While editing, a null manager is stored too, so the animation's name still has an entry;
    // callers of GetSignalMgr must expect null for such a name.
    if (manager || editing) m_DicSigMgr.insert_or_assign(name, std::move(manager));
  }
}

void GSignal_AnimMgr::AddData(const std::string& name, std::shared_ptr<GSignal_Manager> manager) {
  if (!m_DicSigMgr.contains(name)) m_DicSigMgr.insert_or_assign(name, std::move(manager));
}

std::shared_ptr<GSignal_Manager> GSignal_AnimMgr::GetSignalMgr(const std::string& key) const {
  auto it = m_DicSigMgr.find(key);
  return it == m_DicSigMgr.end() ? nullptr : it->second;
}
