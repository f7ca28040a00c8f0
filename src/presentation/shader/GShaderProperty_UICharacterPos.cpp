/*
 * Writes a position to the materials as a vector of four components. SetData stores it first, so
 * ApplyData can write it again to another set.
 */
#include "presentation/shader/GShaderProperty_UICharacterPos.h"

#include "engine/render/Material.h"

void GShaderProperty_UICharacterPos::SetData(const Renderers& renderers, const Materials& materials,
                                             const std::any& info) {
  const engine::Vector3* pos = Payload<engine::Vector3>(info, "GShaderProperty_UICharacterPos");
  if (!pos) return;
  m_pos = *pos;
  ApplyData(renderers, materials);
}

void GShaderProperty_UICharacterPos::ApplyData(const Renderers&, const Materials& materials) {
  // A position of (1, 2, 3) is written as (1, 2, 3, 0).
  for (const auto& mat : materials)
    if (mat) mat->SetVector("_GameObjectPosition", {m_pos.x, m_pos.y, m_pos.z, 0});
}
