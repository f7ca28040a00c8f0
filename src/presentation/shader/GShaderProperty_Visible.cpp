/*
 * Switches renderers on or off by a stored flag and leaves their materials alone. SetData and
 * SetDefaultValue both go through ApplyData.
 */
#include "presentation/shader/GShaderProperty_Visible.h"

#include "engine/render/Renderer.h"

void GShaderProperty_Visible::SetData(const Renderers& renderers, const Materials& materials, const std::any& info) {
  const bool* visible = Payload<bool>(info, "GShaderProperty_Visible");
  if (!visible) return;
  m_IsEnable = *visible;
  ApplyData(renderers, materials);
}

void GShaderProperty_Visible::ApplyData(const Renderers& renderers, const Materials&) {
  for (engine::Renderer* renderer : renderers)
    if (renderer) renderer->SetEnabled(m_IsEnable);
}

// The flag starts as false, so IsVisible returns false until this or SetData has stored true.
void GShaderProperty_Visible::SetDefaultValue(const Renderers& renderers, const Materials& materials) {
  m_IsEnable = true;
  ApplyData(renderers, materials);
}
