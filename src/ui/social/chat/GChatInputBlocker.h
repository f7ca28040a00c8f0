#pragma once
// Hides another text input while the full chat window is open: after each
// frame's updates the input is shown unless a chat window exists and is
// visible.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

class GChatInputBlocker : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Input;
  BOOST_DESCRIBE_CLASS(GChatInputBlocker, (), (Input), (), ())

  void LateUpdate() override;
};
