/*
 * Reads the light object's direction and position and writes both to global shader vectors;
 * without a light object the globals are left as they were.
 */
#include "world/objects/GCharacterLightDirectionForUI.h"

#include "engine/Transform.h"
#include "engine/render/Shader.h"

void GCharacterLightDirectionForUI::SetCharacterLight() {
  engine::GameObject* light = uILightDirectionData.Get();
  if (!light) return;
  engine::Transform* t = light->transform();
  // Local -Z turned into world space: an unrotated light gives (0, 0, -1).
  const engine::Vector3 back = t->TransformDirection(engine::Vector3(0, 0, -1));
  const engine::Vector3 pos = t->position();
  engine::Shader::SetGlobalVector("GLightDirection_ForUI", engine::Vector4(back.x, back.y, back.z, 0));
  engine::Shader::SetGlobalVector("_SubLightPosition", engine::Vector4(pos.x, pos.y, pos.z, 0));
}
