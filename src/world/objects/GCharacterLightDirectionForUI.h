#pragma once
// Publishes the light of characters shown in windows as global shader values
// at start: "GLightDirection_ForUI" (the backward direction of the scene's
// light object) and "_SubLightPosition" (its position). A component singleton.

#include <boost/describe/class.hpp>

#include "core/GSingletoneByComponent.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class GCharacterLightDirectionForUI : public GSingletoneByComponent<GCharacterLightDirectionForUI> {
 public:
  engine::Ref<engine::GameObject> uILightDirectionData;

  void Start() override { SetCharacterLight(); }
  void Init() {}
  void SetCharacterLight();
  BOOST_DESCRIBE_CLASS(GCharacterLightDirectionForUI, (), (uILightDirectionData), (), ())
};
