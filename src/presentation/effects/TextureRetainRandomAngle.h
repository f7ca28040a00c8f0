#pragma once
// Gives a rotating effect texture a random starting angle ("_RotationSpeed", in
// radians) when its material asks for it ("_SpecialMode" 4, "_RetainAngle" 1).

#include <memory>

#include "engine/Component.h"

namespace engine {
class Material;
}

class TextureRetainRandomAngle : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> mat;
  void Start() override;
};
