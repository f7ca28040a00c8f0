#pragma once
// The live cues of one animation of one model, in ascending insert time, with
// their playback queue and the animation's event counts. Made by expanding an
// animation template's signal bank (GSignal_BkData::DeSerialize) and driven
// by the model's signal controller (GSignal_Ctrl). The manager owns its cues.

#include <map>
#include <memory>
#include <vector>

#include "presentation/signals/GSignal_BaseData.h"
#include "presentation/signals/GSignal_Messenger.h"
#include "presentation/signals/eEventType.h"

class GObject;

class GSignal_Manager {
 public:
  using eType = GSignal_BaseData::eType;
  using EventCounts = std::map<eEventType, int>;

  virtual ~GSignal_Manager() = default;

  // Adds a live copy of a stored cue bound to `owner`, then re-sorts.
  void CopyData(const std::shared_ptr<GSignal_BaseData>& data, GObject* owner);
  // Adds the cue itself, then re-sorts.
  void AddData(const std::shared_ptr<GSignal_BaseData>& data);
  void DeleteData(const std::shared_ptr<GSignal_BaseData>& data);
  virtual void Clear() { m_ListSignal.clear(); }
  // The kind of the first cue; None for an empty list.
  eType GetSignalType() const;
  // Binds every cue to a new owner, in list order.
  void ChangeOnwer(GObject* owner);

  void CallSignal(float clipTime) { m_Messenger.PlayBack(clipTime, m_ListSignal); }
  // Closing on a change of animation: pending end events, then the effects
  // that end with the animation.
  void ChangeStopSignal(float time);
  // Closing when the owner ends the signals: pending end events, then every effect cue.
  void ExitSignal(float time, eType type = eType::None);
  void Reset();
  void StopSignal();
  // The authoring tool's change of animation.
  void ChangeCtrlForTool(float time);

  // How many event cues of a type the animation has; 0 without counts.
  int GetEventCount(eEventType type) const;

  const std::vector<std::shared_ptr<GSignal_BaseData>>& GetList() const { return m_ListSignal; }
  GSignal_Messenger& GetMessenger() { return m_Messenger; }

  std::vector<std::shared_ptr<GSignal_BaseData>> m_ListSignal;
  GSignal_Messenger m_Messenger;
  std::shared_ptr<EventCounts> DicEventCounts;

 private:
  void Sort();
};
