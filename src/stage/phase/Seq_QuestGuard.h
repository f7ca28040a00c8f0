#pragma once
// A stage phase step: a guard quest (the mission pop-up and the monster's
// preload are the quest mission step's).

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_QuestGuard.h"
#include "stage/phase/Seq_QuestMission.h"

namespace Phase {

class Seq_QuestGuard : public Seq_QuestMission<Implement_QuestGuard> {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/QuestGuard"};

  void Init() override { _ClassType = Class_Type::QuestGuard; }

  BOOST_DESCRIBE_CLASS(Seq_QuestGuard, (Seq_QuestMission<Implement_QuestGuard>), (), (), ())
};

}  // namespace Phase
