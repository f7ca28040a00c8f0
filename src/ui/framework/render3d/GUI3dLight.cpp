/*
 * Sets a shared quality setting, then protects its object from scene loads if an engine is
 * current.
 */
#include "ui/framework/render3d/GUI3dLight.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/QualitySettings.h"

void GUI3dLight::Start() {
  engine::QualitySettings::SetPixelLightCount(kPixelLightCount);
  if (engine::Engine* eng = engine::Engine::Current()) eng->scenes().DontDestroyOnLoad(gameObject());
}
