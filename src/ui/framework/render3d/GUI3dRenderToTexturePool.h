#pragma once
// The render textures of window pictures: the engine's temporary render
// textures, handed out and taken back. The engine keeps released textures
// and reuses one of the same size and settings. No state of its own; lives
// until the singleton registry ends.

#include <memory>

#include "core/GSingletoneByClass.h"
#include "engine/render/RenderTexture.h"

class GUI3dRenderToTexturePool : public GSingletoneByClass<GUI3dRenderToTexturePool> {
 public:
  // Null for a size the engine cannot make.
  std::shared_ptr<engine::RenderTexture> AllocItem(int width, int height, int depthBuffer,
                                                   engine::RenderTextureFormat format,
                                                   engine::RenderTextureReadWrite readWrite, int antiAliasing);
  void FreeItem(const std::shared_ptr<engine::RenderTexture>& renderTexture);

 private:
  friend class GSingletoneByClass<GUI3dRenderToTexturePool>;
  GUI3dRenderToTexturePool() = default;
};
