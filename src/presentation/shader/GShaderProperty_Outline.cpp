/*
 * Swaps materials between two shaders held by the battle constants. SetData stores the flag and
 * colour, SetDefaultValue clears the flag, and ApplyData does the swap in either direction.
 */
#include "presentation/shader/GShaderProperty_Outline.h"

#include "combat/GBattleConst.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

void GShaderProperty_Outline::SetData(const Renderers& renderers, const Materials& materials, const std::any& info) {
  const Info* outline = Payload<Info>(info, "GShaderProperty_Outline");
  if (!outline) return;
  m_IsEnable = outline->first;
  m_Outline = outline->second;
  ApplyData(renderers, materials);
}

void GShaderProperty_Outline::ApplyData(const Renderers&, const Materials& materials) {
  const GBattleConst* constants = GBattleConst::Get();
  // Turning off needs the outline shader too, because its name tells which materials to put back.
  if (!constants || !constants->m_ChracterOutlineShader) return;
  const auto& outline = constants->m_ChracterOutlineShader;
  for (const auto& mat : materials) {
    if (!mat) continue;
    if (m_IsEnable) {
      if (!IsCharacterShader(mat.get())) continue;
      mat->SetShader(outline);
      mat->SetColor("_OutlineColor", m_Outline);
    } else if (mat->shader() && mat->shader()->name() == outline->name() && constants->m_ChracterDefaultShader) {
      // Materials with another shader are left as they are, and without a default shader the
      // outlined ones keep the outline.
      mat->SetShader(constants->m_ChracterDefaultShader);
    }
  }
}

void GShaderProperty_Outline::SetDefaultValue(const Renderers& renderers, const Materials& materials) {
  m_IsEnable = false;
  ApplyData(renderers, materials);
}
