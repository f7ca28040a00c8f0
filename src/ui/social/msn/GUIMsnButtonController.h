#pragma once
// A row of tab buttons of which one is lit: each tab has a lit and an unlit
// look, and lighting a tab darkens all the others. The add-friends page and
// the weekday tabs of the daily dungeon use it.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class GUIMsnButtonController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> OnButtons;
  std::vector<engine::Ref<engine::GameObject>> OffButtons;
  BOOST_DESCRIBE_CLASS(GUIMsnButtonController, (), (OnButtons, OffButtons), (), ())

  // Lights the tab at index; an index outside the lit looks changes nothing.
  void SetButton(int index);
  void AllOffButton();
};
