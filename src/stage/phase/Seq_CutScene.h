#pragma once
// A stage phase step: a cut scene of the field's own scene, from its parameter
// object. The card hand and the targeting control pause while it runs; music,
// lighting, camera and fades are left alone.

#include <boost/describe/class.hpp>

#include "engine/cinema/Cutscene.h"
#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_CutScene.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_CutScene : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"CutScene/CutScene"};

  void Init() override { _ClassType = Class_Type::CutScene; }
  void OnStateBegin() override;
  void OnStateEnd() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_CutScene> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_CutScene, (StateBehaviour), (m_NextSequence, m_Implement), (), ())

 private:
  engine::Ref<engine::Cutscene> m_Cutscene;  // the timeline started by the begin
};

}  // namespace Phase
