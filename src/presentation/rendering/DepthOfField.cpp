/*
 * Draws the depth blur through four temporary textures and one material. OnRenderImage copies the
 * image unchanged when the option is off or the effect is unsupported; otherwise it sets the
 * global depth values, takes textures sized by PassSize, draws the passes and gives the textures
 * back. The material is made at the first image that needs it and kept.
 */
#include "presentation/rendering/DepthOfField.h"

#include <algorithm>
#include <bit>

#include "core/GGameSetting.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Kavra::ImageEffects {

using engine::Graphics;
using engine::RenderTexture;

void DepthOfField::Awake() {
  if (engine::Camera* cam = GetCamera()) cam->depthTextureMode = engine::DepthTextureMode::None;
}

// Screens of 220 dots per inch or more halve the size once more. For 1920 x 1080 at 320 with a
// factor of 4, the divisor is 8: 240 and 135 both round up to 256, so the side is 256. At 160 the
// divisor is 4 and the side 512.
int DepthOfField::PassSize(int screenWidth, int screenHeight, float dpi, int downsampleFactor) {
  // A factor below 1 (an editor value) would divide by zero: it draws at full size.
  const int f = std::max(1, downsampleFactor) * (dpi < 220.0f ? 1 : 2);
  auto pow2 = [](int v) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(v, 1)))); };
  return std::max(pow2(screenWidth / f), pow2(screenHeight / f));
}

void DepthOfField::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                 const std::shared_ptr<RenderTexture>& destination) {
  if (!GGameSetting::IsUseDOF() || !isSupported) {
    Graphics::Blit(source, destination);
    // Only the option decides this: with the option on but no support, the component stays enabled
    // and keeps copying images.
    SetEnabled(GGameSetting::IsUseDOF());
    return;
  }
  if (!shader) shader = engine::Shader::Find(kShaderName);
  if (!material) material = std::make_shared<engine::Material>(shader);

  float depthFar = focalDistance;
  // A living focus object overrides focalDistance, which remains in use when there is no focus or
  // no camera.
  if (engine::Transform* target = focus.Get()) {
    if (engine::Camera* cam = GetCamera()) depthFar = engine::Vector3::Distance(cam->transform()->position(), target->position());
  }
  engine::Shader::SetGlobalFloat("_DepthFar", depthFar);
  engine::Shader::SetGlobalFloat("_DepthAperture", aperture);

  if (debug) {
    Graphics::Blit(source, destination, *material, 5);
    return;
  }
  const int s = PassSize(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi(), downsampleFactor);
  auto take = [](int size) {
    // Quartering a very small side can give 0, so each texture is at least one pixel wide.
    auto rt = RenderTexture::GetTemporary(std::max(size, 1), std::max(size, 1), 0);
    rt->wrapMode = engine::TextureWrapMode::Clamp;
    rt->isPowerOfTwo = true;
    rt->filterMode = engine::FilterMode::Bilinear;
    return rt;
  };
  // For a side of 256 these are 256, 128, 64 and 128.
  auto a = take(s), b = take(s / 2), c = take(s / 4), d = take(s / 2);
  material->SetTexture("_GrabTextureB", b);
  material->SetTexture("_GrabTextureC", c);
  material->SetTexture("_GrabTextureD", d);
  // The order matters: a is filled from the source, b from a and c from b, so each must be drawn
  // before the next reads it. The last pass starts from the full-size source again and writes the
  // destination.
  Graphics::Blit(source, a, *material, 0);
  Graphics::Blit(a, b, *material, 1);
  Graphics::Blit(b, c, *material, 1);
  Graphics::Blit(nullptr, d, *material, 2);
  Graphics::Blit(source, destination, *material, 3);
  // Temporaries are taken only after the early returns above, so this one release covers them all.
  for (const auto& rt : {a, b, c, d}) RenderTexture::ReleaseTemporary(rt);
}

}  // namespace Kavra::ImageEffects
