/*
 * Hands out and takes back render textures by passing both calls on to the engine's temporary
 * textures; it keeps no list of its own.
 */
#include "ui/framework/render3d/GUI3dRenderToTexturePool.h"

std::shared_ptr<engine::RenderTexture> GUI3dRenderToTexturePool::AllocItem(int width, int height, int depthBuffer,
                                                                           engine::RenderTextureFormat format,
                                                                           engine::RenderTextureReadWrite readWrite,
                                                                           int antiAliasing) {
  // Refuses an empty area before the engine is asked; GUI3dRender::Create turns the null into a
  // failed picture.
  if (width <= 0 || height <= 0) return nullptr;
  return engine::RenderTexture::GetTemporary(width, height, depthBuffer, format, readWrite, antiAliasing);
}

// The caller still holds its own reference afterwards and has to drop it, as
// GUI3dRender::DestroyRenderTexture does.
void GUI3dRenderToTexturePool::FreeItem(const std::shared_ptr<engine::RenderTexture>& renderTexture) {
  engine::RenderTexture::ReleaseTemporary(renderTexture);
}
