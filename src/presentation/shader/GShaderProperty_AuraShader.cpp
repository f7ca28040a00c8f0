/*
 * SetData stores the payload, looks up the aura's mode and colour in the master data and hands
 * over to ApplyData, which writes the stored state to the materials. ApplyData can therefore be
 * called again on its own to repeat the last look.
 */
#include "presentation/shader/GShaderProperty_AuraShader.h"

#include "core/GLog.h"
#include "core/GUtil_Text.h"
#include "engine/render/Material.h"
#include "masterdata/enumtables/DBC_Type_AuraShader.h"

void GShaderProperty_AuraShader::SetData(const Renderers& renderers, const Materials& materials,
                                         const std::any& info) {
  const Info* aura = Payload<Info>(info, "GShaderProperty_AuraShader");
  if (!aura) return;
  m_IsEnable = aura->first;
  m_AuraShader = aura->second;
  if (m_IsEnable) {
    if (const DBC_Type_AuraShader* row = DBC_Type_AuraShader::GetById(static_cast<int32_t>(m_AuraShader))) {
      m_Mode = row->ShaderFlicker;
      m_Color = GUtil::HexToColor(row->ShaderColor);
    } else {
      // With no row, the mode and colour of the previous aura stay in place and are still applied.
      GLog::LogWarning("Type_AuraShader not Find. {0}", m_AuraShader);
    }
  }
  ApplyData(renderers, materials);
}

void GShaderProperty_AuraShader::ApplyData(const Renderers&, const Materials& materials) {
  for (const auto& mat : materials) {
    if (!mat) continue;
    if (m_IsEnable) {
      mat->EnableKeyword("ATTRIBUTE_ON");
      mat->SetInt("GAttributeMode", m_Mode);
      mat->SetColor("GAttributeColor", m_Color);
    } else {
      // Only the keyword goes; the mode and colour stay on the material and are rewritten when an
      // aura is next enabled.
      mat->DisableKeyword("ATTRIBUTE_ON");
    }
  }
}

void GShaderProperty_AuraShader::SetDefaultValue(const Renderers& renderers, const Materials& materials) {
  // The stored aura, mode and colour are kept; clearing the flag is enough for ApplyData to remove
  // the look.
  m_IsEnable = false;
  ApplyData(renderers, materials);
}
