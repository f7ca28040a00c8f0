#include "presentation/rendering/RenderToggleForHDR.h"

#include "core/GSeams.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

void RenderToggleForHDR::Start() {
  engine::Camera* camera = GSeams::GameCamera().GetCamera();
  if (!camera) return;
  if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(!camera->allowHDR);
}
