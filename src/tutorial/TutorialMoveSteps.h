#pragma once
// The movement lessons and scripted walks of the battle tutorial: a click on
// the field that moves the avatar (Tutorial_ClickMove), one drag held for
// _Duration of real time (Tutorial_UseJoystick), a walk of the avatar to a
// scene marker (Tutorial_MoveToPosition) and a guide effect whose trigger the
// avatar must enter (Tutorial_MoveGuideEffect).

#include <boost/describe/class.hpp>

#include <string>

#include "core/ObjectArray.h"
#include "engine/Math.h"
#include "stage/phase/Implement_MoveToPosition.h"
#include "stage/phase/Implement_MoveToPositionObject.h"
#include "tutorial/GTutorialWindows.h"
#include "tutorial/TutorialSteps.h"

class GEffect;
namespace engine {
class Collider;
}

class Tutorial_ClickMove : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override { BlockTouch(true); }
  void Update() override;
  void OnWindowEvent(eTutorialTouch touch);

  BOOST_DESCRIBE_CLASS(Tutorial_ClickMove, (Tutorial_StateBase), (), (), ())

 private:
  engine::Vector3 m_vActorPos;
  bool m_bClick = false;
};

class Tutorial_UseJoystick : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override { BlockTouch(true); }
  void OnWindowEvent(eTutorialTouch touch);

  BOOST_DESCRIBE_CLASS(Tutorial_UseJoystick, (Tutorial_StateBase), (), (), ())

 private:
  float m_fStartTime = 0.0f;
};

class Tutorial_MoveToPosition : public Tutorial_StateBase {
 public:
  void Init() override;
  void OnStateBegin() override;
  void OnStateEnd() override { m_bUpdate = false; }
  void Update() override;

  engine::Ref<Phase::Implement_MoveToPosition> m_Implement;

  BOOST_DESCRIBE_CLASS(Tutorial_MoveToPosition, (Tutorial_StateBase), (m_Implement), (), ())

 private:
  bool m_bUpdate = false;
  engine::Vector3 m_vDest;
};

class Tutorial_MoveGuideEffect : public Tutorial_StateBase {
 public:
  void Init() override;
  void OnStateBegin() override;
  void OnStateEnd() override;
  void onTriggerEnter(engine::GameObject* source, engine::Collider* other);

  engine::Ref<Phase::Implement_MoveToPositionObject> m_Implement;
  // The effect template's path ("Effects/..."); it must carry a trigger.
  std::string m_GuideEffect;

  BOOST_DESCRIBE_CLASS(Tutorial_MoveGuideEffect, (Tutorial_StateBase), (m_Implement, m_GuideEffect), (), ())

 private:
  engine::Ref<GEffect> m_Effect;
};
