#pragma once
// A stage phase step: the boss's entrance. Its begin plays the field's boss
// music, starts the boss's entrance direction, shows the boss's name title
// from `m_BeginName` for `m_NameDuration` seconds, uncovers a black screen
// (after `m_WaitFade`, over `m_FadeDuration`) and puts the card hand and the
// targeting aside; its end closes the title and brings them back. The
// routines wait in game time; the fade-in is not stopped by the end.

#include <boost/describe/class.hpp>

#include "engine/Routine.h"
#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

class GMonster;

namespace Phase {

class Seq_CutSceneBoss : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"CutScene/CutSceneBoss"};

  void OnStateBegin() override;
  void OnStateEnd() override;
  void PreLoad() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }
  // The entrance direction's end: the boss leaves its entrance state.
  void OnCutScene();

  StateLink m_NextSequence;
  bool m_ShowBossName = true;
  float m_BeginName = 0.0f;     // seconds
  float m_NameDuration = 1.5f;  // seconds
  bool m_FadeIn = true;
  float m_WaitFade = 0.5f;      // seconds
  float m_FadeDuration = 0.2f;  // seconds

  BOOST_DESCRIBE_CLASS(Seq_CutSceneBoss, (StateBehaviour),
                       (m_NextSequence, m_ShowBossName, m_BeginName, m_NameDuration, m_FadeIn, m_WaitFade,
                        m_FadeDuration),
                       (), ())

 private:
  engine::Routine ShowName(float delay);
  engine::Routine EndName(float delay);
  engine::Routine FadeIn(float delay);

  engine::Ref<GMonster> m_Boss;
  engine::Coroutine m_ShowNameRoutine;
  engine::Coroutine m_EndNameRoutine;
};

}  // namespace Phase
