/*
 * Keeps stored cues in one list per kind and builds a playable manager from a chosen list.
 * GetCopyData fills the manager with live copies, while GetData binds and hands out the stored
 * cues themselves. Both give null for an empty list or an unknown kind, and attach event counts
 * when the kind is Event.
 */
#include "presentation/signals/GSignal_MgrBackUp.h"

#include <algorithm>

#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/GSignal_EventData.h"
#include "presentation/signals/GSignal_Manager.h"
#include "presentation/signals/GSignal_SoundData.h"

namespace {
template <class T>
void AppendUnlessThere(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<GSignal_BaseData>& data) {
  auto cue = std::dynamic_pointer_cast<T>(data);
  if (!cue) return;  // a cue of another kind counts as none
  // Duplicates are found by pointer, so two separate cues with equal contents both stay.
  if (std::find(list.begin(), list.end(), cue) == list.end()) list.push_back(std::move(cue));
}

template <class T>
void ClearList(std::vector<std::shared_ptr<T>>& list) {
  // Managers made by GetData hold these same cue objects, so they are affected by this Clear as
  // well; copies are separate objects.
  for (const auto& cue : list)
    if (cue) cue->Clear();
  list.clear();
}

// Calls `visit` with the list of `type` (as base-class cues); false for another type.
template <class Self, class Visit>
bool WithList(Self& self, GSignal_BaseData::eType type, Visit&& visit) {
  // Self may be const or not, and the lists differ in element type, so visitors take their
  // argument as auto.
  switch (type) {
    case GSignal_BaseData::eType::Effect: visit(self.m_EffectBak); return true;
    case GSignal_BaseData::eType::Sound: visit(self.m_SoundBak); return true;
    case GSignal_BaseData::eType::Event: visit(self.m_EventBak); return true;
    default: return false;
  }
}
}  // namespace

std::shared_ptr<GSignal_Manager> GSignal_MgrBackUp::GetCopyData(eType type, GObject* owner) const {
  std::shared_ptr<GSignal_Manager> manager;
  WithList(*this, type, [&](const auto& list) {
    if (list.empty()) return;
    manager = std::make_shared<GSignal_Manager>();
    for (const auto& cue : list) manager->CopyData(cue, owner);
  });
  if (manager && type == eType::Event) InitEventCount(*manager);
  return manager;
}

std::shared_ptr<GSignal_Manager> GSignal_MgrBackUp::GetData(eType type, GObject* owner) const {
  std::shared_ptr<GSignal_Manager> manager;
  WithList(*this, type, [&](const auto& list) {
    if (list.empty()) return;
    manager = std::make_shared<GSignal_Manager>();
    for (const auto& cue : list) {
      if (!cue) continue;
      // The manager's AddData does not bind a cue, so it is done here. A second GetData with
      // another owner runs InitData again on the same objects, which the earlier manager still
      // holds.
      cue->InitData(owner);
      manager->AddData(cue);
    }
  });
  if (manager && type == eType::Event) InitEventCount(*manager);
  return manager;
}

void GSignal_MgrBackUp::AddData(const std::shared_ptr<GSignal_BaseData>& data, eType type) {
  switch (type) {
    case eType::Event:
      // Saves the live payload first, because a later InitData rebuilds it from the backup. This
      // happens even when the cue is already listed, so adding it again stores its edits.
      if (auto cue = std::dynamic_pointer_cast<GSignal_EventData>(data)) cue->ReplaceBackUp();
      AppendUnlessThere(m_EventBak, data);
      break;
    case eType::Sound: AppendUnlessThere(m_SoundBak, data); break;
    case eType::Effect: AppendUnlessThere(m_EffectBak, data); break;
    default: break;
  }
}

void GSignal_MgrBackUp::Clear(eType type) {
  WithList(*this, type, [](auto& list) { ClearList(list); });
}

void GSignal_MgrBackUp::InitEventCount(GSignal_Manager& manager) const {
  std::map<eEventType, int> counts;
  // Named types start at zero so that absent ones are also present in the map. Two Shoot cues and
  // one Rush cue give Shoot 2, Rush 1 and Camera_Shake 0.
  for (const EnumNameEntry& e : EnumNameEntries(eEventType::None))
    if (e.value != static_cast<int64_t>(eEventType::None)) counts[static_cast<eEventType>(e.value)] = 0;
  for (const auto& cue : m_EventBak)
    if (cue) ++counts[cue->m_Type];
  if (!manager.DicEventCounts) manager.DicEventCounts = std::make_shared<GSignal_Manager::EventCounts>();
  // Counts are assigned, not added, so a repeated call does not double them. Cues of type None
  // were counted above but are left out here.
  for (const auto& [type, count] : counts)
    if (type != eEventType::None) (*manager.DicEventCounts)[type] = count;
}
