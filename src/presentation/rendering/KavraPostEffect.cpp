/*
 * Draws each image through the grayscale material or copies it unchanged, as CheckResources
 * decides. That check runs again for every image, so a toggled flag or a swapped shader takes
 * effect on the next one.
 */
#include "presentation/rendering/KavraPostEffect.h"

#include "core/GGameSetting.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "presentation/rendering/DepthOfField.h"

namespace Kavra::ImageEffects {

bool KavraPostEffect::CheckResources() {
  if (DepthOfField* d = dof.Get(); d && GGameSetting::IsUseDOF()) d->SetEnabled(true);
  grayScaleMaterial = CheckShaderAndCreateMaterial(grayScaleShader, grayScaleMaterial);
  // Must follow the material check, which clears isSupported when the shader cannot run on this
  // device.
  if (!isSupported) ReportAutoDisable();
  // Without a material (a missing shader) there is nothing to draw with.
  return _useGrayScale && isSupported && grayScaleMaterial != nullptr;
}

void KavraPostEffect::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                    const std::shared_ptr<engine::RenderTexture>& destination) {
  if (!CheckResources()) {
    // The image still has to reach the destination when the effect is off.
    engine::Graphics::Blit(source, destination);
    return;
  }
  grayScaleMaterial->SetFloat("_GrayscaleAmount", grayscaleAmount);
  engine::Graphics::Blit(source, destination, *grayScaleMaterial, -1);
}

}  // namespace Kavra::ImageEffects
