#include "presentation/signals/GSignal_Messenger.h"

#include <algorithm>

#include "core/GLog.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/GSignal_EventData.h"
#include "presentation/signals/GSignal_SoundData.h"
#include "presentation/sound/GSoundMgr.h"

namespace {
constexpr const char* kCastFailed = "Error : Cast < GSignal_BaseData to GSignal_EvnetData > is Failed";
using eType = GSignal_BaseData::eType;
}  // namespace

void GSignal_Messenger::SetActionQueue(float clipTime, const List& list) {
  const GSoundMgr* sounds = GSoundMgr::Get();
  const bool soundOn = sounds && sounds->IsEnable();
  if (clipTime < m_OldTime) {
    // Time went back: a new pass over the clip.
    m_CurrentIndex = 0;
    m_ListCallEnd = false;
    m_OldTime = clipTime;
  } else {
    m_OldTime = clipTime;
    if (m_ListCallEnd) return;
  }
  const int count = static_cast<int>(list.size());
  for (int i = m_CurrentIndex; i < count; ++i) {
    const auto& cue = list[static_cast<size_t>(i)];
    if (!(clipTime > cue->GetInsertTime())) {
      m_CurrentIndex = i;
      return;
    }
    // With sounds off a due sound cue is passed over for the whole pass.
    if (soundOn || cue->GetSignalType() != eType::Sound) m_ListSignal.push_back(cue);
  }
  m_CurrentIndex = count;
  m_ListCallEnd = true;
}

void GSignal_Messenger::PlayBack(float clipTime, const List& list) {
  if (list.empty()) return;
  SetActionQueue(clipTime, list);
  if (m_ListSignal.empty()) return;
  // The queue is taken out first: a cue's action may reach this messenger again.
  List due;
  due.swap(m_ListSignal);
  for (const auto& cue : due) {
    cue->CallAction();
    if (dynamic_cast<GSignal_EventData*>(cue.get())) {
      // Once per cue: a looping clip would otherwise add its events again on
      // every pass for as long as it loops, and close a start once per pass.
      if (std::find(m_ListSignalCompleted.begin(), m_ListSignalCompleted.end(), cue) == m_ListSignalCompleted.end())
        m_ListSignalCompleted.push_back(cue);
    } else if (cue->GetSignalType() == eType::Effect && cue->m_Signal->m_WithAniEnd) {
      if (std::find(m_ListEffectCompleted.begin(), m_ListEffectCompleted.end(), cue) == m_ListEffectCompleted.end())
        m_ListEffectCompleted.push_back(cue);
    }
  }
  // Keep the queue's storage for the next frame.
  due.clear();
  if (m_ListSignal.empty()) m_ListSignal.swap(due);
}

void GSignal_Messenger::StopFairSignal(const List& list, float time, bool clearContainer) {
  for (const auto& sound : m_LoopSounds)
    if (sound && GSoundMgr::IsSafe()) GSoundMgr::Get()->Stop(sound->MyAudio.Get());
  m_LoopSounds.clear();
  if (list.empty() || m_ListSignalCompleted.empty()) return;

  auto isEndOfType = [time](const std::shared_ptr<GSignal_BaseData>& c, eEventType endType) {
    auto* e = dynamic_cast<const GSignal_EventData*>(c.get());
    return e && e->m_Type == endType && e->GetInsertTime() >= time;
  };
  // Walk a copy: an end event's receiver may end the signals again.
  const List completed = m_ListSignalCompleted;
  for (const auto& fired : completed) {
    auto* start = dynamic_cast<const GSignal_EventData*>(fired.get());
    if (!start) {
      if (fired->GetSignalType() == eType::Event) GLog::LogWarning(kCastFailed);
      continue;
    }
    const eEventType endType = start->FindPair();
    if (endType == eEventType::None) continue;
    bool endFired = false;
    for (const auto& c : completed)
      if (isEndOfType(c, endType)) endFired = true;
    if (endFired) continue;
    for (const auto& c : list)
      if (isEndOfType(c, endType)) c->CallAction();
  }
  if (clearContainer) m_ListSignalCompleted.clear();
}

void GSignal_Messenger::StopAutoEndEffect(const List& list) {
  if (list.empty() || m_ListEffectCompleted.empty()) return;
  List effects;
  effects.swap(m_ListEffectCompleted);
  for (const auto& cue : effects) {
    if (dynamic_cast<GSignal_EffectData*>(cue.get())) cue->Stop();
    else GLog::LogWarning(kCastFailed);
  }
}

void GSignal_Messenger::ForcedStopEndEffect(const List& list) {
  if (list.empty()) return;
  for (const auto& cue : list) {
    if (cue->GetSignalType() != eType::Effect) continue;
    if (dynamic_cast<GSignal_EffectData*>(cue.get())) cue->Stop();
    else GLog::LogWarning(kCastFailed);
  }
  m_ListSignalCompleted.clear();
}
