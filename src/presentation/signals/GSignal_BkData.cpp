/*
 * Expands a stored bank into live managers for one world object, and edits the stored lists for
 * the authoring side. DeSerialize first runs CheckBank, then copies each record once per cue kind
 * and joins the results under the animation's name through Merge. The Serialize methods go through
 * RecordOf, which finds or creates the record whose list they replace. Names and records are
 * paired by index throughout, so the two lists must be changed together.
 */
#include "presentation/signals/GSignal_BkData.h"

#include "core/GLog.h"
#include "core/GUtil_Env.h"
#include "engine/GameObject.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/GSignal_EventData.h"
#include "presentation/signals/GSignal_Manager.h"
#include "presentation/signals/GSignal_MgrBackUp.h"
#include "presentation/signals/GSignal_SoundData.h"

namespace {
using eType = GSignal_BaseData::eType;

// Merges a manager into the map under `name`: a new entry, or its cues added
// to the existing one (which takes its event counts when it has them).
void Merge(GSignalManagerMap& map, const std::string& name, const std::shared_ptr<GSignal_Manager>& manager) {
  // A null manager means there is nothing to add, and dropping it here keeps null out of the map,
  // which lets the code below dereference an entry it finds.
  if (!manager) return;
  auto it = map.find(name);
  if (it == map.end()) {
    map.insert_or_assign(name, manager);
    return;
  }
  GSignal_Manager& existing = *it->second;
  if (manager->DicEventCounts) existing.DicEventCounts = manager->DicEventCounts;
  for (const auto& cue : manager->m_ListSignal) existing.AddData(cue);
}

template <class T>
bool TooManyCues(const std::vector<std::shared_ptr<T>>& list) {
  return list.size() > GSignal_BkData::kMaxCuesPerList;
}
}  // namespace

std::string GSignal_BkData::CheckBank() const {
  // The limits are inclusive: 4096 names pass and 4097 are refused. Both lists are measured
  // because their lengths can differ.
  if (m_AnimNameBank.size() > kMaxAnimations || m_SignalBank.size() > kMaxAnimations) return "too many animations";
  for (size_t i = 0; i < m_SignalBank.size(); ++i)
    if (const GSignal_MgrBackUp* record = m_SignalBank[i].get();
        record && (TooManyCues(record->m_EffectBak) || TooManyCues(record->m_SoundBak) || TooManyCues(record->m_EventBak)))
      return "too many cues in cue record " + std::to_string(i);
  return {};
}

std::shared_ptr<GSignalManagerMap> GSignal_BkData::DeSerialize(GObject* owner) const {
  if (GUtil::IsEditorMode()) return nullptr;
  auto map = std::make_shared<GSignalManagerMap>();
  // The check comes before any copying, so a refused bank creates no live cues. The caller still
  // gets a map, though an empty one, unlike the null of editor mode.
  if (std::string why = CheckBank(); !why.empty()) {
    GLog::LogWarning("Signal bank of {0} refused: {1}", GetName(), why);
    return map;
  }
  // Entry i pairs name i with record i. An entry without its record is skipped
  // (so is an empty cue, by the manager); a name met again merges its cues.
  for (size_t i = 0; i < m_AnimNameBank.size(); ++i) {
    const std::string& name = m_AnimNameBank[i];
    // With three names and two records, the third name gets a null record and is skipped with a
    // warning.
    const GSignal_MgrBackUp* record = i < m_SignalBank.size() ? m_SignalBank[i].get() : nullptr;
    if (!record) {
      GLog::LogWarning("Signal bank of {0}: no cue record for {1}, skipped", GetName(), name);
      continue;
    }
    // The first kind that yields a manager supplies the map entry and the later kinds add their
    // cues to it. With no effect cues, for example, the sound manager becomes the entry and takes
    // the event cues.
    Merge(*map, name, record->GetCopyData(eType::Effect, owner));
    Merge(*map, name, record->GetCopyData(eType::Sound, owner));
    Merge(*map, name, record->GetCopyData(eType::Event, owner));
  }
  // The comparison also guards the unsigned subtraction: five records for two names report 3.
  if (m_SignalBank.size() > m_AnimNameBank.size())
    GLog::LogWarning("Signal bank of {0}: {1} cue records without an animation name, skipped", GetName(),
                     m_SignalBank.size() - m_AnimNameBank.size());
  return map;
}

GSignal_MgrBackUp& GSignal_BkData::RecordOf(const std::string& animName) {
  for (size_t i = 0; i < m_AnimNameBank.size() && i < m_SignalBank.size(); ++i)
    if (m_AnimNameBank[i] == animName) {
      // An empty slot is filled in place, so the index pairing of name and record does not move.
      if (!m_SignalBank[i]) m_SignalBank[i] = std::make_shared<GSignal_MgrBackUp>();
      return *m_SignalBank[i];
    }
  m_AnimNameBank.push_back(animName);
  m_SignalBank.push_back(std::make_shared<GSignal_MgrBackUp>());
  return *m_SignalBank.back();
}

// Replaces the effect list as a whole and leaves the record's sound and event lists alone; a
// second call for the same name does not add to the first.
void GSignal_BkData::SerializeFx(const std::string& animName, std::vector<std::shared_ptr<GSignal_EffectData>> list) {
  RecordOf(animName).m_EffectBak = std::move(list);
}

void GSignal_BkData::SerializeSound(const std::string& animName, std::vector<std::shared_ptr<GSignal_SoundData>> list) {
  RecordOf(animName).m_SoundBak = std::move(list);
}

void GSignal_BkData::SerializeEvent(const std::string& animName, std::vector<std::shared_ptr<GSignal_EventData>> list) {
  RecordOf(animName).m_EventBak = std::move(list);
}

void GSignal_BkData::CopyFromAnother(const GSignal_BkData& other) {
  m_AnimNameBank = other.m_AnimNameBank;
  // Only the pointers are copied, so a later SerializeFx on either bank for a name with a shared
  // record shows in both.
  m_SignalBank = other.m_SignalBank;
}

void GSignal_BkData::Clear() {
  m_AnimNameBank.clear();
  m_SignalBank.clear();
  // This has to stay last, since it destroys the scene object this component belongs to and no
  // member should be touched afterwards.
  if (engine::GameObject* go = gameObject()) engine::Object::DestroyImmediate(go);
}
