#pragma once
// A two-state button: shows exactly one of its on and off child objects. A
// click on the shown object switches it to the other state; the window hears
// the change through the callback with the button's index.

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/widgets/BUTTONIDX.h"

class GUIButtonChange : public engine::Behaviour {
 public:
  using Func = std::function<void(BUTTONIDX _typeButton, bool _bOn)>;

  BUTTONIDX m_eButtonIdx = BUTTONIDX::BUTTON1;
  engine::Ref<engine::GameObject> m_BtnOn;
  engine::Ref<engine::GameObject> m_BtnOff;
  bool m_bOn = false;
  BOOST_DESCRIBE_CLASS(GUIButtonChange, (), (m_eButtonIdx, m_BtnOn, m_BtnOff, m_bOn), (), ())

  // Shows the on or the off object, keeps the state and tells `_CallBack`.
  virtual void ButtonActive(bool _bOn, const Func& _CallBack = {});
  // A click on the on object switches off, on the off object switches on;
  // false (and nothing changed) for any other object.
  virtual bool IsClicked(engine::GameObject* _go, const Func& _CallBack = {});

  void SetActive(bool _bActive);
  // Enables or disables the box colliders of both child objects.
  void Enabled(bool _bEnabled);
  // True while the on object is active in the hierarchy.
  bool GetStatus() const;
};
