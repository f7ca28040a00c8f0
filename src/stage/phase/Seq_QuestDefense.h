#pragma once
// A stage phase step: a defence quest (the mission pop-up and the monster's
// preload are the quest mission step's), with the time the defence lasts.

#include <boost/describe/class.hpp>
#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_QuestDefense.h"
#include "stage/phase/Seq_QuestMission.h"

namespace Phase {

class Seq_QuestDefense : public Seq_QuestMission<Implement_QuestDefense> {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/QuestDefense"};

  void Init() override { _ClassType = Class_Type::QuestDefense; }

  int32_t m_Time = 100;

  BOOST_DESCRIBE_CLASS(Seq_QuestDefense, (Seq_QuestMission<Implement_QuestDefense>), (m_Time), (), ())
};

}  // namespace Phase
