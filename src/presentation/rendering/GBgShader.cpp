/*
 * Runs a background object's fade as a small state machine. Start gathers the renderers and the
 * fadeable materials, and ChangeBlending enters FadeStart or FadeEnd. Update times those two
 * states and moves on to FadeState, with the renderers off, or to BaseState, with the recorded
 * shaders back. ChangeState does all the work of entering a state.
 */
#include "presentation/rendering/GBgShader.h"

#include <string>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "masterdata/store/GGameConst.h"

namespace GBgShaderTypes {
G_ENUM_TABLE(State, G_BG_SHADER_STATE_VALUES)
}

namespace {
bool Contains(const std::shared_ptr<engine::Shader>& shader, std::string_view part) {
  return shader && shader->name().find(part) != std::string::npos;
}
}  // namespace

void GBgShader::Start() {
  for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>()) {
    m_Renderers.emplace_back(renderer);
    // A renderer that is disabled now stays in m_Renderers but adds no materials.
    if (!renderer->enabled()) continue;
    for (const auto& mat : renderer->materials()) {
      if (!mat) continue;
      const auto& shader = mat->shader();
      // A material shared by several renderers is recorded once, because emplace keeps the first
      // entry.
      if (Contains(shader, GGameConst::EnvShaderName) || Contains(shader, GGameConst::FxShaderName))
        m_Materials.emplace(mat, shader);
    }
  }
}

void GBgShader::ChangeState(State newState) {
  const State previous = m_CurrentState;
  m_CurrentState = newState;
  const float sceneTime = engine::Time::timeSinceLevelLoad();
  switch (newState) {
    case State::FadeState:
      for (const auto& r : m_Renderers)
        if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(false);
      break;
    case State::FadeStart:
      // When a fade-out interrupts the fade-in after an earlier one, the fade shader and keyword
      // are still set, as only BaseState removes them.
      if (previous == State::BaseState) {
        const auto fade = engine::Shader::Find(kFadeShaderName);
        for (const auto& [mat, shader] : m_Materials) {
          if (Contains(mat->shader(), GGameConst::FxShaderName)) mat->EnableKeyword("ENABLE_FADE");
          else mat->SetShader(fade);
        }
      }
      for (const auto& [mat, shader] : m_Materials) {
        mat->SetFloat("_FadeTime", sceneTime);
        mat->SetFloat("_FadeMode", 1);
      }
      m_FadeCurrentTime = 0;
      break;
    case State::FadeEnd:
      for (const auto& r : m_Renderers)
        if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(true);
      for (const auto& [mat, shader] : m_Materials) {
        mat->SetFloat("_FadeTime", sceneTime);
        mat->SetFloat("_FadeMode", 0);
      }
      // An interrupted fade does not carry its time over: turning back after 0.4 s still takes the
      // full wait.
      m_FadeCurrentTime = 0;
      break;
    case State::BaseState:
      for (const auto& [mat, shader] : m_Materials) {
        if (Contains(mat->shader(), GGameConst::FxShaderName)) {
          mat->DisableKeyword("ENABLE_FADE");
          continue;
        }
        mat->SetShader(shader);
        if (!mat->shader()) GLog::LogWarning("Shade find fail. {0}", shader ? shader->name() : std::string());
      }
      break;
    default: GLog::LogWarning("not support Blend State. {0}", newState); break;
  }
}

void GBgShader::Update() {
  if (m_CurrentState != State::FadeStart && m_CurrentState != State::FadeEnd) return;
  m_FadeCurrentTime += engine::Time::deltaTime();
  // With a wait of 1 and frames of 0.4 s, the sums 0.4, 0.8 and 1.2 end the fade on the third
  // frame.
  if (m_FadeCurrentTime < m_FadeWaitTime) return;
  ChangeState(m_CurrentState == State::FadeStart ? State::FadeState : State::BaseState);
}
