#pragma once
// A parameter object of the stage phase graph: the scene cut scene that a
// Seq_CutScene plays, found by its id among the loaded scenes' phase cut
// scenes on first use.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "engine/cinema/Cutscene.h"

namespace Phase {

class Implement_CutScene : public engine::Behaviour {
 public:
  // The cut scene, found once (the first loaded phase cut scene with the id);
  // null when none is loaded.
  engine::Cutscene* GetCutscene();

  int32_t m_CutsceneID = 0;
  float m_Duration = 0.0f;
  engine::Ref<engine::Cutscene> m_Cutscene;  // not stored

  BOOST_DESCRIBE_CLASS(Implement_CutScene, (), (m_CutsceneID, m_Duration), (), ())
};

}  // namespace Phase
