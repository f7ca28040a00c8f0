#pragma once
// One tab of a tab control: its page objects are active only while it is
// selected, and its on and off looks follow. A click selects it in the nearest
// tab control on its object or above (found when it wakes). While it wakes its
// page is active, so that the page's objects are created; before its first
// frame it shows as unselected.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/InterfaceEventHandler.h"

class GUITabCtrl;

class GUITabItem : public engine::Behaviour, public engine::InterfaceEventHandler {
 public:
  engine::Ref<GUITabCtrl> m_ParentTabCtrl;
  std::vector<engine::Ref<engine::GameObject>> m_listContent;
  engine::Ref<engine::GameObject> m_stateON;
  engine::Ref<engine::GameObject> m_stateOFF;
  BOOST_DESCRIBE_CLASS(GUITabItem, (), (m_listContent, m_stateON, m_stateOFF), (), ())

  void State(bool bON);
  void OnClick() override;

  void Awake() override;
  void Start() override { State(false); }
};
