/*
 * Writes the ghost values to the materials and takes the keyword away late when the look is turned
 * off. SetData stores the payload, applies it, and then drops or keeps the material list. Update
 * has to be called regularly after that, since it drives the delay whose end runs
 * OnDisableTimeComplete.
 */
#include "presentation/shader/GShaderProperty_Ghost.h"

#include "engine/Time.h"
#include "engine/render/Material.h"

void GShaderProperty_Ghost::SetData(const Renderers& renderers, const Materials& materials, const std::any& info) {
  const Info* ghost = Payload<Info>(info, "GShaderProperty_Ghost");
  if (!ghost) return;
  std::tie(m_IsEnable, m_GhostLowLimit, m_GhostSpeed) = *ghost;
  ApplyData(renderers, materials);
  if (m_IsEnable) {
    m_Materials.clear();
    m_HasMaterials = false;
  } else {
    // The list is kept because the callback gets no arguments and runs after this call has ended.
    m_Materials = materials;
    m_HasMaterials = true;
    // The callback holds this, so the object must stay where it is while the delay runs.
    m_GhostDisableDelay.Start(kDisableDelay, [this] { OnDisableTimeComplete(); });
  }
}

void GShaderProperty_Ghost::ApplyData(const Renderers&, const Materials& materials) {
  if (m_IsEnable) m_GhostDisableDelay.Stop();
  const float now = engine::Time::timeSinceLevelLoad();
  for (const auto& mat : materials) {
    if (!mat) continue;
    // There is no disabling branch here: when off, the keyword stays until the delay ends.
    if (m_IsEnable) mat->EnableKeyword("ENABLE_GHOST");
    mat->SetFloat("_TimeGhost", now);
    mat->SetFloat("_GhostMode", m_IsEnable ? 1.0f : 0.0f);
    mat->SetFloat("_GhostSpeed", m_GhostSpeed);
    mat->SetFloat("_GhostLowLimit", m_GhostLowLimit);
    // Alpha-blended while the ghost is on, opaque otherwise.
    mat->SetFloat("_SrcBlend", m_IsEnable ? 5.0f : 1.0f);
    mat->SetFloat("_DstBlend", m_IsEnable ? 10.0f : 0.0f);
  }
}

void GShaderProperty_Ghost::Update() {
  if (m_GhostDisableDelay.IsStart()) m_GhostDisableDelay.Update();
}

void GShaderProperty_Ghost::SetDefaultValue(const Renderers&, const Materials& materials) {
  m_IsEnable = false;
  DisableGhostKeyword(materials);
}

void GShaderProperty_Ghost::DisableGhostKeyword(const Materials& materials) {
  for (const auto& mat : materials)
    if (mat) mat->DisableKeyword("ENABLE_GHOST");
}

void GShaderProperty_Ghost::OnDisableTimeComplete() {
  if (m_HasMaterials) DisableGhostKeyword(m_Materials);
}
