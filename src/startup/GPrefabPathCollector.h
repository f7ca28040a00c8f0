#pragma once
// Eight ordered template paths that a window reads by position. A window part
// (its base becomes the window framework's part base once that is built).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "startup/GPrefabMultiPath.h"

class GPrefabPathCollector : public engine::Behaviour {
 public:
  enum class eOrder : int32_t { First = 0, Second = 1, Third = 2, Fourth = 3, Fivth = 4, Sixth = 5, Seventh = 6, Eighth = 7 };

  // The path of the slot, or empty text when the slot is none or out of range.
  std::string GetPath(eOrder order) const;

  std::optional<GPrefabMultiPath> m_First, m_Second, m_Third, m_Fourth, m_Fivth, m_Sixth, m_Seventh, m_Eighth;
  BOOST_DESCRIBE_CLASS(GPrefabPathCollector, (),
                       (m_First, m_Second, m_Third, m_Fourth, m_Fivth, m_Sixth, m_Seventh, m_Eighth), (), ())
};
