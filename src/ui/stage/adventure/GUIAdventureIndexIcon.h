#pragma once
// One page icon of the adventure map's page indicator: `OnIcon` is shown on
// the current page's icon.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class GameObject;
}

class GUIAdventureIndexIcon : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> OnIcon;
  BOOST_DESCRIBE_CLASS(GUIAdventureIndexIcon, (), (OnIcon), (), ())

  void SetOn(bool on);
};
