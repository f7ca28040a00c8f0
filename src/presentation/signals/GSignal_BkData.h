#pragma once
// The signal bank of an animation template: for each animation name that has
// cues, its stored effect, sound and event cues. The bank comes with the
// template (often from a downloaded bundle): reading checks the shape, the
// counts, every enumeration value and every number (GSignalBankReader).
// DeSerialize refuses only a bank beyond its limits; of the others it skips,
// with a warning, a name without its cue record (and the manager skips an
// empty cue), merges the cues of a name met again, and expands the rest.
//
// DeSerialize expands the bank for one world object into live cue managers
// keyed by animation name; the rest is the authoring side, which writes the
// bank (nothing in the game calls it).

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "core/codec/GOrderedMap.h"

class GObject;
class GSignal_EffectData;
class GSignal_EventData;
class GSignal_Manager;
class GSignal_MgrBackUp;
class GSignal_SoundData;

using GSignalManagerMap = GOrderedMap<std::string, std::shared_ptr<GSignal_Manager>>;

class GSignal_BkData : public engine::Behaviour {
 public:
  // At most this many animations per bank and cues per list; a bank beyond
  // them is refused when it is read.
  static constexpr size_t kMaxAnimations = 4096;
  static constexpr size_t kMaxCuesPerList = 4096;

  std::vector<std::string> m_AnimNameBank;
  std::vector<std::shared_ptr<GSignal_MgrBackUp>> m_SignalBank;
  BOOST_DESCRIBE_CLASS(GSignal_BkData, (), (m_AnimNameBank, m_SignalBank), (), ())

  // Live cue managers by animation name, in bank order; an animation without
  // cues has no entry. Empty for a refused bank, none in authoring mode.
  std::shared_ptr<GSignalManagerMap> DeSerialize(GObject* owner) const;
  // Why the bank cannot be expanded (it is beyond its limits), or empty when it can.
  std::string CheckBank() const;

  // --- authoring side ---
  void SerializeFx(const std::string& animName, std::vector<std::shared_ptr<GSignal_EffectData>> list);
  void SerializeSound(const std::string& animName, std::vector<std::shared_ptr<GSignal_SoundData>> list);
  void SerializeEvent(const std::string& animName, std::vector<std::shared_ptr<GSignal_EventData>> list);
  // Both lists become the other's (the same records).
  void CopyFromAnother(const GSignal_BkData& other);
  // Empties both lists and destroys the component's scene object at once.
  void Clear();

 private:
  // The record of `animName`, appended (with empty lists) when the name is new.
  GSignal_MgrBackUp& RecordOf(const std::string& animName);
};
