#pragma once
// A destination marker for the local map that bobs 10 units down and back
// every half second, once or for as long as IsLoop holds, and hides itself
// when the avatar marker comes within 5 units.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class TweenAlpha;
}

class GUILocalMapMoveCursor : public engine::Behaviour {
 public:
  static constexpr float kStepTime = 0.5f;
  static constexpr float kDrop = 10.0f;
  static constexpr float kArrival = 5.0f;

  engine::Ref<engine::TweenAlpha> TweenAlphaValue;  // set in the layout, not read
  bool IsLoop = true;
  engine::Ref<engine::GameObject> UserTransform;
  BOOST_DESCRIBE_CLASS(GUILocalMapMoveCursor, (), (TweenAlphaValue, IsLoop, UserTransform), (), ())

  engine::Vector3 m_OrigenPos;

  void SetInfo(const engine::Vector3& pos);
  void FirstStep();
  void NextStep();
  void Close();
  void Update() override;
};
