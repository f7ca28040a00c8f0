#pragma once
// A component of test scenes: at its start it sets the globals a scene needs
// without a scene-setting manager and applies the given environment.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

class GEnvironmentSetting;

class GShaderInitialPropertiesForTest : public engine::Behaviour {
 public:
  engine::Ref<GEnvironmentSetting> genvset;
  BOOST_DESCRIBE_CLASS(GShaderInitialPropertiesForTest, (), (genvset), (), ())

  void Start() override;
};
