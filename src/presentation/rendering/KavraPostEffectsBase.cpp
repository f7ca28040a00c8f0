/*
 * Gives derived effects their device checks and their material. The checks share isSupported:
 * OnEnable and CheckSupport set it, a failed device check or an unsupported shader clears it, and
 * derived effects read it to decide whether to draw. Failures also disable the component.
 */
#include "presentation/rendering/KavraPostEffectsBase.h"

#include "core/Debug.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/HideFlags.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Kavra::ImageEffects {

using engine::SystemInfo;

std::string KavraPostEffectsBase::ToString() const {
  return GetName() + " (Kavra.ImageEffects." + EffectClassName() + ")";
}

engine::Camera* KavraPostEffectsBase::GetCamera() const { return GetComponent<engine::Camera>(); }

bool KavraPostEffectsBase::CheckResources() {
  Debug::LogWarning("CheckResources () for " + ToString() + " should be overwritten.");
  return isSupported;
}

// Starts by setting isSupported again, so call it before CheckShaderAndCreateMaterial; the other
// way round it would wipe out that method's failure. The HDR and DX11 flags are only recorded and
// do not affect the answer.
bool KavraPostEffectsBase::CheckSupport(bool needDepth) {
  isSupported = true;
  supportHDRTextures = SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::ARGBHalf);
  supportDX11 = SystemInfo::graphicsShaderLevel() >= 50 && SystemInfo::supportsComputeShaders();
  if (SystemInfo::supportsImageEffects() && SystemInfo::supportsRenderTextures()) {
    if (!needDepth) return true;
    if (SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::Depth)) {
      // The depth bit is added to the present mode, so depth texture modes already requested on
      // this camera stay on.
      if (engine::Camera* cam = GetCamera())
        cam->depthTextureMode = cam->depthTextureMode | engine::DepthTextureMode::Depth;
      return true;
    }
  }
  SetEnabled(false);
  isSupported = false;
  return false;
}

std::shared_ptr<engine::Material> KavraPostEffectsBase::CheckShaderAndCreateMaterial(
    const std::shared_ptr<engine::Shader>& shader, const std::shared_ptr<engine::Material>& material) {
  // A missing shader leaves isSupported as it was, so callers must also test the returned material
  // for null.
  if (!shader) {
    Debug::LogWarning("Missing shader in " + ToString());
    SetEnabled(false);
    return nullptr;
  }
  // Reusing the material matters because effects may ask for every image; a new one is made only
  // at first use or after the shader has changed.
  if (shader->isSupported && material && material->shader() == shader) return material;
  if (!shader->isSupported) {
    SetEnabled(false);
    isSupported = false;
    Debug::LogWarning("The shader " + shader->name() + " on effect " + ToString() + " is not supported on this platform!");
    return nullptr;
  }
  auto made = std::make_shared<engine::Material>(shader);
  made->hideFlags = engine::HideFlags::DontSave;
  return made;
}

void KavraPostEffectsBase::ReportAutoDisable() const {
  Debug::LogWarning("The image effect " + ToString() + " has been disabled as it's not supported on the current platform.");
}

}  // namespace Kavra::ImageEffects
