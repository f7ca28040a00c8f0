/*
 * Sets the renderer to the opposite of the camera's allowHDR, so it may also switch one on.
 * Without a camera manager or camera the renderer keeps its state.
 */
#include "presentation/rendering/RenderToggleForHDR.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "presentation/camera/GGameCameraManager.h"

void RenderToggleForHDR::Start() {
  engine::Camera* camera = GGameCameraManager::IsSafe() ? GGameCameraManager::Get()->GetCamera() : nullptr;
  if (!camera) return;
  if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(!camera->allowHDR);
}
