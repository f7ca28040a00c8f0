#pragma once
// The stored cues of one animation, one list per cue kind, as an animation
// template's signal bank keeps them (GSignal_BkData).

#include <memory>
#include <vector>

#include "presentation/signals/GSignal_BaseData.h"

class GObject;
class GSignal_EffectData;
class GSignal_EventData;
class GSignal_Manager;
class GSignal_SoundData;

class GSignal_MgrBackUp {
 public:
  using eType = GSignal_BaseData::eType;

  std::vector<std::shared_ptr<GSignal_EffectData>> m_EffectBak;
  std::vector<std::shared_ptr<GSignal_SoundData>> m_SoundBak;
  std::vector<std::shared_ptr<GSignal_EventData>> m_EventBak;

  // A manager of live copies of one list, bound to `owner`; null for another
  // kind or an empty list. Event managers carry the event counts.
  std::shared_ptr<GSignal_Manager> GetCopyData(eType type, GObject* owner) const;
  // The authoring side: a manager of the stored cues themselves, sorted and bound.
  std::shared_ptr<GSignal_Manager> GetData(eType type, GObject* owner) const;
  // Appends a stored cue to the list of `type` unless it is there already (a
  // cue of another kind counts as none); an event cue first backs its payload up.
  void AddData(const std::shared_ptr<GSignal_BaseData>& data, eType type);
  // Clears every cue of the list of `type`, then empties the list.
  void Clear(eType type);

  // How many event cues of each type other than None the record holds (0 included).
  void InitEventCount(GSignal_Manager& manager) const;
};
