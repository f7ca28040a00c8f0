#pragma once
// A two-state switch of the guild pages: its two halves each show their on or
// off look; every touch reports the half touched, also when it was already on.

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

class GUIButtonSwap;

class GUIGuildRadioBtn : public engine::Behaviour {
 public:
  engine::Ref<GUIButtonSwap> True;
  engine::Ref<GUIButtonSwap> False;
  BOOST_DESCRIBE_CLASS(GUIGuildRadioBtn, (), (True, False), (), ())

  std::function<void(bool)> ClickEvent;

  void Initialize(bool initValue, std::function<void(bool)> callback);
  void OnTrue();
  void OnFalse();

 private:
  void Set(bool value);
};
