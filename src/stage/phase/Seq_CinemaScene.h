#pragma once
// A stage phase step: a cinema (a cut scene of a scene of its own, loaded
// before the stage). While the state runs the card hand steps aside, the
// music pauses, the cut-scene lighting is on and the game camera is off for
// the cinema; its end undoes all of it behind a black fade. Its cinema pass
// lists the scene to load.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/cinema/Cutscene.h"
#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_CinemaScene : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"CutScene/CinemaScene"};

  void OnStateBegin() override;
  void OnStateEnd() override;
  void PreLoadCinema() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  std::string m_SceneName;
  int32_t m_CutsceneID = 0;

  BOOST_DESCRIBE_CLASS(Seq_CinemaScene, (StateBehaviour), (m_NextSequence, m_SceneName, m_CutsceneID), (), ())

 private:
  engine::Ref<engine::Cutscene> m_Cutscene;  // the timeline started by the begin
};

}  // namespace Phase
