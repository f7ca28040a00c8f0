#pragma once
// A stage phase step: a screen fade around the state. Covering always takes
// `m_FadeInDuration` and uncovering `m_FadeOutDuration`, whichever flag asks:
// both flags cover on begin and uncover on end; only `m_FadeIn` uncovers on
// begin; only `m_FadeOut` covers on begin and leaves the screen covered. The
// card hand stops taking touches and its tactics effect hides meanwhile.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_FadeUI : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"UI/FadUI"};

  void OnStateBegin() override;
  void OnStateEnd() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  bool m_FadeIn = true;
  bool m_FadeOut = true;
  float m_FadeInDuration = 1.0f;   // seconds
  float m_FadeOutDuration = 1.0f;  // seconds

  BOOST_DESCRIBE_CLASS(Seq_FadeUI, (StateBehaviour),
                       (m_NextSequence, m_FadeIn, m_FadeOut, m_FadeInDuration, m_FadeOutDuration), (), ())
};

}  // namespace Phase
