#pragma once
// The two objects of a switch-like widget: exactly one of `On` and `Off` shows.

#include <boost/describe/class.hpp>

#include "engine/GameObject.h"

struct GUIOnOffPair {
  engine::Ref<engine::GameObject> On;
  engine::Ref<engine::GameObject> Off;
  BOOST_DESCRIBE_CLASS(GUIOnOffPair, (), (On, Off), (), ())

  void Show(bool on) const {
    if (engine::GameObject* a = On.Get()) a->SetActive(on);
    if (engine::GameObject* b = Off.Get()) b->SetActive(!on);
  }
};
