/*
 * Switches the keyword that the derived class returns from Keyword(). SetData stores the flag,
 * SetDefaultValue clears it, and both go through ApplyData, which skips null materials.
 */
#include "presentation/shader/GShaderProperty_Keyword.h"

#include "engine/render/Material.h"

void GShaderProperty_Keyword::SetData(const Renderers& renderers, const Materials& materials, const std::any& info) {
  // The keyword also serves as the name passed with the payload.
  const bool* on = Payload<bool>(info, Keyword());
  if (!on) return;
  m_IsEnable = *on;
  ApplyData(renderers, materials);
}

void GShaderProperty_Keyword::ApplyData(const Renderers&, const Materials& materials) {
  for (const auto& mat : materials) {
    if (!mat) continue;
    if (m_IsEnable) mat->EnableKeyword(Keyword());
    else mat->DisableKeyword(Keyword());
  }
}

void GShaderProperty_Keyword::SetDefaultValue(const Renderers& renderers, const Materials& materials) {
  m_IsEnable = false;
  ApplyData(renderers, materials);
}
