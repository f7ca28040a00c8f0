#pragma once
// A group of labels of which one shows at a time.

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIMultiLabel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<GUIKavraFont>> m_UIData;
  BOOST_DESCRIBE_CLASS(GUIMultiLabel, (), (m_UIData), (), ())

  // Label `idx` shows `str` and only its object is active (a negative index
  // hides all); an index past the labels is warned about and changes nothing.
  void ActiveData(const std::string& str, int idx);
};
