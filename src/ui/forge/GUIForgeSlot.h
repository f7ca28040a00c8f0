#pragma once
// The item slot of the forge's lists: a content slot as it stands (the
// templates name it apart).

#include <boost/describe/class.hpp>

#include "ui/forge/GUIContentSlot.h"

class GUIForgeSlot : public GUIContentSlot {
 public:
  BOOST_DESCRIBE_CLASS(GUIForgeSlot, (GUIContentSlot), (), (), ())
};
