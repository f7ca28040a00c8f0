#pragma once
// One hot-time phase of the day: its hours in the running label or in the
// other one, and up to three effect lines (the first three snippets).

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class DBC_System_HotTime;
class GUIHotTime_Snippet;
class GUIKavraFont;
namespace engine {
class Grid;
}

class GUIHotTime_Phase : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_Time;
  engine::Ref<GUIKavraFont> m_TimeDisable;
  engine::Ref<engine::Grid> m_Grid;
  std::vector<engine::Ref<GUIHotTime_Snippet>> m_Snippets;
  BOOST_DESCRIBE_CLASS(GUIHotTime_Phase, (), (m_Time, m_TimeDisable, m_Grid, m_Snippets), (), ())

  // Fills the phase from its row; `active`: the phase runs now.
  void SetData(const DBC_System_HotTime* data, bool active);
  // Effect line idx: hidden for effect type 0, shown with the effect's name.
  void SetSnippet(int idx, int32_t fxType, const std::string& script);
};
