#pragma once
// One timed cue of an animation clip: its timing and identity (SignalData) and
// the world object a live cue is bound to. Effect, sound and event cues derive
// from it. Stored cues live in an animation template's signal bank
// (GSignal_BkData); live cues are made from them for one world object and are
// owned by that object's cue managers (GSignal_Manager).
//
// A live effect or sound cue shares its SignalData with the stored cue it was
// made from (every live copy of one template does); a live event cue owns a
// copy of everything.

#include <cstdint>
#include <memory>
#include <string>

#include <boost/describe/class.hpp>

#include "core/EnumNames.h"
#include "engine/Object.h"
#include "presentation/signals/IClearData.h"
#include "presentation/signals/eWrapMode.h"

class GObject;
namespace engine {
class ObjectTemplate;
}

namespace GSignal_BaseDataTypes {
#define G_SIGNAL_TYPE_VALUES(X) \
  X(None, 0) \
  X(Effect, 1) \
  X(Sound, 2) \
  X(Event, 3)
G_ENUM(eType, int32_t, G_SIGNAL_TYPE_VALUES)
#define G_SIGNAL_STATE_VALUES(X) \
  X(Play, 0) \
  X(Stop, 1)
G_ENUM(eState, int32_t, G_SIGNAL_STATE_VALUES)
}  // namespace GSignal_BaseDataTypes

// Timing and identity of a cue, in stored order.
struct SignalData {
  using eType = GSignal_BaseDataTypes::eType;
  using eState = GSignal_BaseDataTypes::eState;
  using eWrapMode = ::eWrapMode;

  // Effect cue: the effect template; sound cue: the sound template (with its
  // audio source); event cue: unused.
  std::shared_ptr<engine::ObjectTemplate> m_Performer;
  std::string m_Name;
  // Seconds of clip time; the cue fires in the first frame whose clip time is
  // greater.
  float m_InsertTime = 0;
  // Looping sound cue: seconds it plays before it is stopped.
  float m_Duration = 0;
  float m_OutTime = 0;       // stored, not read
  bool m_IsPlaying = false;  // stored, not read
  // Effect cue: removed when the model changes to another animation.
  bool m_WithAniEnd = false;
  eType m_Type = eType::Effect;
  eState m_State = eState::Stop;
  eWrapMode m_WrapMode = eWrapMode::Once;
};
BOOST_DESCRIBE_STRUCT(SignalData, (),
                      (m_Performer, m_Name, m_InsertTime, m_Duration, m_OutTime, m_IsPlaying, m_WithAniEnd, m_Type,
                       m_State, m_WrapMode))

class GSignal_BaseData : public IClearData {
 public:
  using eType = GSignal_BaseDataTypes::eType;
  using eState = GSignal_BaseDataTypes::eState;
  using eWrapMode = ::eWrapMode;

  GSignal_BaseData() = default;
  GSignal_BaseData(const GSignal_BaseData&) = delete;
  GSignal_BaseData& operator=(const GSignal_BaseData&) = delete;
  ~GSignal_BaseData() override = default;

  // --- virtual operations, in slot order ---
  // Binds the live cue to its world object.
  virtual void InitData(GObject* owner);
  // Prepares the cue for a new start of its animation.
  virtual void Reset() {}
  // Fires the cue.
  virtual void CallAction() { m_Signal->m_State = eState::Play; }
  // Ends what the cue started.
  virtual void Stop() { m_Signal->m_State = eState::Stop; }
  void Clear() override {}

  // The ordering of cues: by insert time.
  int CompareTo(const GSignal_BaseData& other) const;

  GObject* Onwer() const;
  eType GetSignalType() const { return m_Signal->m_Type; }
  float GetInsertTime() const { return m_Signal->m_InsertTime; }

  engine::Ref<GObject> m_Owner;  // not stored
  std::shared_ptr<SignalData> m_Signal = std::make_shared<SignalData>();
};
