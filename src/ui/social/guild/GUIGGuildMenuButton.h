#pragma once
// One button of the guild window's page menu: its pressed and released look.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIGGuildMenuButton : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> Btn_On;
  engine::Ref<engine::GameObject> Btn_Off;
  BOOST_DESCRIBE_CLASS(GUIGGuildMenuButton, (), (Btn_On, Btn_Off), (), ())

  using GUIWndBase::Show;
  // Pressed (true) or released.
  void Show(bool isActive) {
    if (engine::GameObject* on = Btn_On.Get()) on->SetActive(isActive);
    if (engine::GameObject* off = Btn_Off.Get()) off->SetActive(!isActive);
  }
  bool IsPressed() const { return Btn_On.Get() && Btn_On->activeSelf(); }
};
