#pragma once
// One bar of a bar graph: its head marker rises from its foot to the bar's
// share of MaxHeight over a duration.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"

enum class Graph_Type : int32_t { LEFT = 0, MID = 1, RIGHT = 2 };

class GUIGraphItem : public engine::Behaviour {
 public:
  Graph_Type m_GraphType = Graph_Type::LEFT;
  engine::Ref<engine::GameObject> m_Bottom;
  engine::Ref<engine::GameObject> m_Top;
  float MaxHeight = 0;
  BOOST_DESCRIBE_CLASS(GUIGraphItem, (), (m_GraphType, m_Bottom, m_Top, MaxHeight), (), ())

  float m_fMax = 0;
  float m_fCurValue = 0;
  float m_fDuration = 0;
  float m_fValuePerSec = 0;

  void SetValue(float percent, float _fDuration);
  // Advances the bar one frame; true once it has arrived.
  bool IsEndAnimation();
};
