/*
 * Switches the `New` object on or off on request; without a bound object both calls do nothing.
 */
#pragma once
// Shows or hides a "new" mark.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GUINewMark : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> New;
  BOOST_DESCRIBE_CLASS(GUINewMark, (), (New), (), ())

  void SetOn() {
    if (engine::GameObject* go = New.Get()) go->SetActive(true);
  }
  void SetOff() {
    if (engine::GameObject* go = New.Get()) go->SetActive(false);
  }
};
