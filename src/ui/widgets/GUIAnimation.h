#pragma once
// The floating text's closing: the floating-text manager forgets the text
// and its object goes back to the window manager's recycle pool.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GUIAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Obj;
  BOOST_DESCRIBE_CLASS(GUIAnimation, (), (Obj), (), ())

  void OnCloseUI();
};
