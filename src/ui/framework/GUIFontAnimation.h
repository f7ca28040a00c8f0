#pragma once
// A floating text (damage, heal and status numbers): it stays over the screen
// point of the world position where its target was when the text was set, and
// does not follow a moving unit. The floating-text manager finds texts again
// by their owner's object id and kind.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/widgets/Label.h"
#include "presentation/effects/Type_FontAnimation.h"

class GObject;

class GUIFontAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> Label;  // set in the template
  BOOST_DESCRIBE_CLASS(GUIFontAnimation, (), (Label), (), ())

  uint64_t m_OwnerUnitID = 0;
  Type_FontAnimation m_Type = Type_FontAnimation::Max;
  engine::Ref<engine::GameObject> m_Target;
  engine::Vector3 m_TargetPos;

  // Prepares the text over `Target` (hidden until the next late update).
  void SetInfo(Type_FontAnimation type, GObject* OwnerUnit, engine::GameObject* Target, const std::string& value);
  // After every update: shows the label, places the text at the interface
  // point of the target position and orders the label by the point's depth.
  void LateUpdate() override;

  // The label depth of an interface point's depth: -(depth x 100), truncated.
  static int LabelDepth(float pointDepth) { return -static_cast<int>(pointDepth * 100.0f); }
};
