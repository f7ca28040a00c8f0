#pragma once
// The id of a control of a window, under which a GResourceLinker exposes it.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Component.h"

class GResourceID : public engine::Behaviour {
 public:
  const std::string& ResouceID() const { return m_strResourceID; }
  // Empty text stores the name of the component's scene object instead.
  void SetResouceID(const std::string& value);

  std::string m_strResourceID;
  BOOST_DESCRIBE_CLASS(GResourceID, (), (m_strResourceID), (), ())
};
