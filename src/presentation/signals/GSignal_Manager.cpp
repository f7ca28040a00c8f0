/*
 * Keeps one animation's cues in ascending insert time and passes them to the messenger for firing
 * and closing. The messenger stops at the first cue that is not due and remembers its place by
 * index, so additions re-sort the list and it should be filled before playback begins.
 */
#include "presentation/signals/GSignal_Manager.h"

#include <algorithm>

#include "core/GLog.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/GSignal_EventData.h"
#include "presentation/signals/GSignal_SoundData.h"
#include "presentation/signals/SortSignal_InTime.h"

void GSignal_Manager::Sort() {
  // Cues of equal insert time keep no defined order among themselves.
  std::sort(m_ListSignal.begin(), m_ListSignal.end(),
            [](const auto& a, const auto& b) { return SortSignal_InTime::Less(*a, *b); });
}

void GSignal_Manager::CopyData(const std::shared_ptr<GSignal_BaseData>& data, GObject* owner) {
  if (!data || !data->m_Signal) {
    GLog::Log("Error : {0} Is Empty", "");
    return;
  }
  std::shared_ptr<GSignal_BaseData> live;
  // The type tag and the real class must agree. On a mismatch or another type, live stays null and
  // nothing is added.
  switch (data->m_Signal->m_Type) {
    case eType::Effect:
      if (auto* cue = dynamic_cast<const GSignal_EffectData*>(data.get())) live = GSignal_EffectData::CopyOf(*cue);
      break;
    case eType::Sound:
      if (auto* cue = dynamic_cast<const GSignal_SoundData*>(data.get())) live = GSignal_SoundData::CopyOf(*cue);
      break;
    case eType::Event:
      if (auto* cue = dynamic_cast<const GSignal_EventData*>(data.get())) live = GSignal_EventData::CopyOf(*cue);
      break;
    default: break;
  }
  if (!live) return;
  live->InitData(owner);
  m_ListSignal.push_back(std::move(live));
  Sort();
}

void GSignal_Manager::AddData(const std::shared_ptr<GSignal_BaseData>& data) {
  if (!data) {
    GLog::Log("Error : {0} Is Empty", "");
    return;
  }
  m_ListSignal.push_back(data);
  Sort();
}

void GSignal_Manager::DeleteData(const std::shared_ptr<GSignal_BaseData>& data) {
  // Compares pointers, so a stored cue given to CopyData is not found here; its live copy is.
  auto it = std::find(m_ListSignal.begin(), m_ListSignal.end(), data);
  if (it != m_ListSignal.end()) m_ListSignal.erase(it);
}

GSignal_Manager::eType GSignal_Manager::GetSignalType() const {
  // The earliest cue answers for the whole list, which holds when the manager was built from one
  // kind, as in GSignal_MgrBackUp.
  return m_ListSignal.empty() ? eType::None : m_ListSignal.front()->m_Signal->m_Type;
}

void GSignal_Manager::ChangeOnwer(GObject* owner) {
  for (const auto& cue : m_ListSignal) cue->InitData(owner);
}

// With time 0.5, a fired Hand_Down whose Hand_Up stands at 0.8 gets that Hand_Up now. Passing true
// forgets the fired events, so the next closing does not repeat them.
void GSignal_Manager::ChangeStopSignal(float time) {
  m_Messenger.StopFairSignal(m_ListSignal, time, true);
  m_Messenger.StopAutoEndEffect(m_ListSignal);
}

void GSignal_Manager::ExitSignal(float time, eType /*type*/) {
  // Passes false because ForcedStopEndEffect empties the fired events itself.
  m_Messenger.StopFairSignal(m_ListSignal, time, false);
  m_Messenger.ForcedStopEndEffect(m_ListSignal);
}

void GSignal_Manager::Reset() {
  for (const auto& cue : m_ListSignal) cue->Reset();
}

void GSignal_Manager::StopSignal() {
  for (const auto& cue : m_ListSignal) cue->Stop();
}

void GSignal_Manager::ChangeCtrlForTool(float time) {
  m_Messenger.StopFairSignal(m_ListSignal, time, true);
  // Clears through the effect manager rather than calling Stop on the cues of this list.
  if (GEffectMgr* effects = GEffectMgr::Get()) effects->Clear();
}

int GSignal_Manager::GetEventCount(eEventType type) const {
  if (!DicEventCounts) return 0;
  // Uses find because operator[] would insert missing types into the shared map.
  auto it = DicEventCounts->find(type);
  return it == DicEventCounts->end() ? 0 : it->second;
}
