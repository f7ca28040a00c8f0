#pragma once
// A check box: its on or its off object shows; a click flips the state. It
// applies its state once before its first frame.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/InterfaceEventHandler.h"

class GUICheckCtrl : public engine::Behaviour, public engine::InterfaceEventHandler {
 public:
  engine::Ref<engine::GameObject> m_stateON;
  engine::Ref<engine::GameObject> m_stateOFF;
  bool m_bState = true;
  BOOST_DESCRIBE_CLASS(GUICheckCtrl, (), (m_stateON, m_stateOFF, m_bState), (), ())

  bool State() const { return m_bState; }
  void SetState(bool value) { ChangeState(value); }

  virtual void ChangeState(bool bON) {
    m_bState = bON;
    if (engine::GameObject* on = m_stateON.Get()) on->SetActive(bON);
    if (engine::GameObject* off = m_stateOFF.Get()) off->SetActive(!bON);
  }

  void Start() override { SetState(m_bState); }
  void OnClick() override { SetState(!m_bState); }
};
