#pragma once
// The state-machine animator, as far as effect templates use it: a controller
// (known by name), its boolean parameters and its playback speed (1 plays the
// clips as made). What the states do is not modelled.

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Animator : public Behaviour {
 public:
  // The controller's name ("" for none) and the names of its bool parameters.
  std::string controller;
  std::vector<std::string> boolParameters;
  float speed = 1.0f;
  BOOST_DESCRIBE_CLASS(Animator, (), (controller, boolParameters, speed), (), ())

  bool hasController() const { return !controller.empty(); }
  bool HasParameter(std::string_view name) const;
  // Sets a bool parameter; a name the controller lacks gets a warning.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, bool>> m_values;
};

}  // namespace engine
