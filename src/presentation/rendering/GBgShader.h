#pragma once
// A background object (wall, roof, tree) that fades out while it stands
// between the camera and the avatar and back in afterwards; the camera's
// background-blend control asks it to. Its fadeable materials (environment
// and effect shaders) are recorded once at start with their shaders: effect
// materials only switch their fade keyword, the others swap to the fade
// shader while fading and get their own shader back at the end. A fade takes
// `m_FadeWaitTime`; the shaders animate from "_FadeTime".

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Material;
class Renderer;
class Shader;
}  // namespace engine

namespace GBgShaderTypes {
#define G_BG_SHADER_STATE_VALUES(X) \
  X(None, 0) \
  X(FadeState, 1) \
  X(FadeStart, 2) \
  X(FadeEnd, 3) \
  X(BaseState, 4) \
  X(Max, 5)
G_ENUM(State, int32_t, G_BG_SHADER_STATE_VALUES)
}  // namespace GBgShaderTypes

class GBgShader : public engine::Behaviour {
 public:
  using State = GBgShaderTypes::State;
  static constexpr const char* kFadeShaderName = "Hidden/Tulvo/Environment/Fade";

  std::map<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Shader>> m_Materials;
  std::vector<engine::Ref<engine::Renderer>> m_Renderers;
  State m_CurrentState = State::BaseState;
  float m_FadeWaitTime = 1.0f;
  BOOST_DESCRIBE_CLASS(GBgShader, (), (m_FadeWaitTime), (), ())

  float m_FadeCurrentTime = 0;

  void Start() override;
  void Update() override;
  void ChangeState(State newState);
  void ChangeBlending(bool isBlending) { ChangeState(isBlending ? State::FadeStart : State::FadeEnd); }
};
