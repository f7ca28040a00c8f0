/*
 * Apply, run from both OnEnable and Start, writes the light's settings into shader globals and
 * marks the listed characters' materials. Update then refreshes only the intensity global, so a
 * later change of position, colour, range or character list shows only once Apply runs again.
 */
#include "presentation/rendering/KavraPointLight_Lobby.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/rendering/GGlobalShader.h"

void KavraPointLight_Lobby::Apply() {
  for (const auto& ref : characters) {
    engine::GameObject* character = ref.Get();
    if (!character) continue;
    for (engine::Renderer* renderer : character->GetComponentsInChildren<engine::Renderer>()) {
      if (!renderer->enabled()) continue;
      for (const auto& mat : renderer->materials()) {
        // The match is on part of the shader name, so materials with other shaders on the same
        // character keep their keywords and blend settings.
        if (!mat || !mat->shader() || mat->shader()->name().find("Tulvo/Character") == std::string::npos) continue;
        mat->EnableKeyword("FOR_UI_ON");
        mat->EnableKeyword("LOBBY_ON");
        mat->SetFloat("_SrcBlend", 1);
        mat->SetFloat("_DstBlend", 0);
      }
    }
  }
  const engine::Vector3 pos = transform()->position();
  GGlobalShader::SetGlobalVector("_SubLightPosition_Lobby", {pos.x, pos.y, pos.z, 0});
  GGlobalShader::SetGlobalVector("_SubLightColor_Lobby", {color.r, color.g, color.b, color.a});
  GGlobalShader::SetGlobalFloat("_SubLightRange_Lobby", range);
}

void KavraPointLight_Lobby::Update() {
  // Without keys nothing writes the intensity global here, so it keeps whatever value it had.
  if (curveData.length() == 0) return;
  currentTime += engine::Time::deltaTime();
  // The curve adds to a base of 1: with intensity 2, curveIntensity 1 and a curve value of 0.5 the
  // result is 2 * (0.5 + 1) = 3, and a curve value of 0 leaves plain intensity.
  GGlobalShader::SetGlobalFloat("_SubLightIntensity_Lobby",
                                intensity * (curveData.Evaluate(currentTime / duration) * curveIntensity + 1));
}
