#pragma once
// Marks the world area the field's map covers: a square of side 2 × m_Size
// centred on its scene object, which must be named "Minimap". Read by the
// field-information window and the area map; it does nothing itself.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"

class GMinimapArea : public engine::Behaviour {
 public:
  int32_t m_Size = 0;
  BOOST_DESCRIBE_CLASS(GMinimapArea, (), (m_Size), (), ())
};
