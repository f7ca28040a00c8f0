/*
 * Turns a bool payload into a burn keyword and a time value on the materials. SetData stores the
 * flag and SetDefaultValue clears it, and both leave the writing to ApplyData.
 */
#include "presentation/shader/GShaderProperty_Burn.h"

#include "engine/Time.h"
#include "engine/render/Material.h"

void GShaderProperty_Burn::SetData(const Renderers& renderers, const Materials& materials, const std::any& info) {
  const bool* on = Payload<bool>(info, "GShaderProperty_Burn");
  if (!on) return;
  m_IsEnable = *on;
  ApplyData(renderers, materials);
}

void GShaderProperty_Burn::ApplyData(const Renderers&, const Materials& materials) {
  // The clock is read again on each call, so a repeated ApplyData moves the burn time on: at level
  // time 12.5 it writes 13.5.
  const float burnAt = engine::Time::timeSinceLevelLoad() + m_AddTimeValue;
  for (const auto& mat : materials) {
    if (!mat) continue;
    if (m_IsEnable) {
      mat->SetFloat("_TimeBurn", burnAt);
      mat->EnableKeyword("ENABLE_CHR_BURN");
    } else {
      mat->SetFloat("_TimeBurn", m_DisableTimeInput);
      mat->DisableKeyword("ENABLE_CHR_BURN");
    }
  }
}

void GShaderProperty_Burn::SetDefaultValue(const Renderers& renderers, const Materials& materials) {
  m_IsEnable = false;
  ApplyData(renderers, materials);
}
