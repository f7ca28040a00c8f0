#pragma once
// A bar graph: from OnGraph on, every bar grows each frame; when all have
// arrived the control hides its object and stops.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "ui/widgets/graph/GUIGraphItem.h"

class GUIGraphCtrl : public engine::Behaviour {
 public:
  std::vector<engine::Ref<GUIGraphItem>> m_ListGraph;
  BOOST_DESCRIBE_CLASS(GUIGraphCtrl, (), (m_ListGraph), (), ())

  bool m_bStart = false;

  // Gives every bar of the type the value.
  void SetValue(Graph_Type graphType, float percent, float duration);
  void OnGraph() { m_bStart = true; }
  void SetActive(bool active);
  void Update() override;
};
