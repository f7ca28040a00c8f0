/*
 * Blurs a camera's image in one of three ways. OnRenderImage lets CheckResources prepare the
 * material for the current mode, then runs Gaussian, Motion or a single radial pass; without a
 * material, or with blur turned off in the game settings, it copies the image unchanged. Gaussian
 * works in temporary textures and returns them before it ends, while Motion keeps accumTexture
 * from frame to frame.
 */
#include "presentation/rendering/KavraBlur.h"

#include <algorithm>

#include "core/GGameSetting.h"
#include "engine/HideFlags.h"
#include "engine/Math.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Kavra::ImageEffects {

using engine::Graphics;
using engine::RenderTexture;

const std::shared_ptr<engine::Shader>& KavraBlur::ShaderOf(BlurMode mode) const {
  // The function returns a reference, so the default case needs an empty pointer that outlives the
  // call.
  static const std::shared_ptr<engine::Shader> none;
  switch (mode) {
    case BlurMode::GaussianBlur: return gaussianBlurShader;
    case BlurMode::MotionBlur: return motionBlurShader;
    case BlurMode::RadialBlur: return radialBlurShader;
    default: return none;
  }
}

bool KavraBlur::CheckResources() {
  CheckSupport(false);
  if (blurMode == BlurMode::None) return false;
  GPostFxMaterial = CheckShaderAndCreateMaterial(ShaderOf(blurMode), GPostFxMaterial);
  if (!isSupported) {
    ReportAutoDisable();
    return false;
  }
  // A missing shader leaves no material to draw with: pass the image through.
  return GPostFxMaterial != nullptr;
}

void KavraBlur::OnDisable() {
  GPostFxMaterial.reset();
  if (blurMode == BlurMode::MotionBlur && accumTexture) {
    accumTexture->Release();
    accumTexture.reset();
  }
}

void KavraBlur::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                              const std::shared_ptr<RenderTexture>& destination) {
  // CheckResources comes first, so the material is prepared even while the setting has blur off.
  if (!CheckResources() || !GGameSetting::IsUseBlur()) {
    Graphics::Blit(source, destination);
    return;
  }
  switch (blurMode) {
    case BlurMode::GaussianBlur: Gaussian(source, destination); break;
    case BlurMode::MotionBlur: Motion(source, destination); break;
    case BlurMode::RadialBlur:
      GPostFxMaterial->SetVector("_RadialParams", {radialBlurStrength * 0.1f, 8.0f, -0.05f, 0.5f});
      Graphics::Blit(source, destination, *GPostFxMaterial, 0);
      break;
    default: break;
  }
  // The copy path above returns earlier, so the callback does not run for an unblurred image.
  if (onPostRenderImage) onPostRenderImage(GetCamera());
}

void KavraBlur::Gaussian(const std::shared_ptr<RenderTexture>& source,
                         const std::shared_ptr<RenderTexture>& destination) {
  engine::Material& mat = *GPostFxMaterial;
  // A shift outside 0..30 would be undefined: an editor value out of range
  // downsamples as far as an int allows, or not at all.
  const int down = std::clamp(gaussianBlurDownsample, 0, 30);
  const float widthMod = 1.0f / static_cast<float>(1 << down);
  // A downsample of 2 gives a widthMod of 0.25: a blur size of 4 becomes 1, matching a 1920 wide
  // image reduced to 480.
  const float size = static_cast<float>(gaussianBlurSize) * widthMod;
  mat.SetVector("_Parameter", {size, -size, 0, 0});
  source->filterMode = engine::FilterMode::Bilinear;
  const int rtW = source->width >> down;
  const int rtH = source->height >> down;
  auto take = [&] {
    auto rt = RenderTexture::GetTemporary(rtW, rtH, 0, source->format);
    rt->filterMode = engine::FilterMode::Bilinear;
    return rt;
  };
  auto rt = take();
  Graphics::Blit(source, rt, mat, 0);
  for (int i = 0; i < gaussianBlurIterations; ++i) {
    const float offset = static_cast<float>(i);
    // The offset widens by one per iteration: a size of 1 gives 1, 2, then 3. With no iterations
    // the result is just the reduced image.
    mat.SetVector("_Parameter", {size + offset, -size - offset, 0, 0});
    for (int pass = 1; pass <= 2; ++pass) {
      auto next = take();
      Graphics::Blit(rt, next, mat, pass);
      // The texture just read goes back before rt moves to the new one, so only one is held
      // between passes.
      RenderTexture::ReleaseTemporary(rt);
      rt = next;
    }
  }
  Graphics::Blit(rt, destination);
  RenderTexture::ReleaseTemporary(rt);
}

void KavraBlur::Motion(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) {
  // On the first frame or after a change of size, the history starts as a copy of the current
  // image, so nothing undefined is blended in.
  if (!accumTexture || accumTexture->width != source->width || accumTexture->height != source->height) {
    if (accumTexture) accumTexture->Release();
    accumTexture = std::make_shared<RenderTexture>(source->width, source->height, 0);
    accumTexture->hideFlags = engine::HideFlags::HideAndDontSave;
    Graphics::Blit(source, accumTexture);
  }
  // The cap keeps _AccumOrig at 0.08 or more, and the clamped amount is stored back in the field.
  motionBlurAmount = engine::Mathf::Clamp(motionBlurAmount, 0.0f, 0.92f);
  GPostFxMaterial->SetTexture("_MainTex", accumTexture);
  GPostFxMaterial->SetFloat("_AccumOrig", 1.0f - motionBlurAmount);
  accumTexture->MarkRestoreExpected();
  Graphics::Blit(source, accumTexture, *GPostFxMaterial);
  // The blended image stays in accumTexture as the next frame's history, and the destination gets
  // a copy.
  Graphics::Blit(accumTexture, destination);
}

}  // namespace Kavra::ImageEffects
