#pragma once
// One choice of a radio group: shows its on or off object; a click selects it
// in the group on its own object or the nearest parent (found before its first
// frame). Derived items keep their data in GetData/SetData.

#include <boost/describe/class.hpp>

#include <any>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/InterfaceEventHandler.h"

class GUIRadioCtrl;

class GUIRadioItem : public engine::Behaviour, public engine::InterfaceEventHandler {
 public:
  engine::Ref<GUIRadioCtrl> m_ParentCtrl;
  engine::Ref<engine::GameObject> m_stateON;
  engine::Ref<engine::GameObject> m_stateOFF;
  BOOST_DESCRIBE_CLASS(GUIRadioItem, (), (m_stateON, m_stateOFF), (), ())

  void Awake() override { State(false); }
  void Start() override;
  void OnClick() override;
  virtual void State(bool bON);
  virtual std::any GetData() { return {}; }
  virtual void SetData(const std::any& /*data*/) {}
};
