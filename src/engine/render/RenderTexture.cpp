/*
 * Keeps the flags of render textures and recycles temporary ones. GetTemporary searches the pool
 * for a free match before making a texture, and ReleaseTemporary only marks it free, so the pool
 * holds a reference to each one it has made. The flag on the texture and the pool's count must
 * change together.
 */
#include "engine/render/RenderTexture.h"

#include <vector>

#include "engine/Engine.h"

namespace engine {

namespace {
struct TemporaryPool {
  std::vector<std::shared_ptr<RenderTexture>> textures;
  int inUse = 0;
};
TemporaryPool& P() { return Engine::CurrentServiceState<TemporaryPool>(); }
}  // namespace

RenderTexture::RenderTexture(int w, int h, int d, RenderTextureFormat f) : depth(d), format(f) {
  width = w < 0 ? 0 : w;
  height = h < 0 ? 0 : h;
  // A power of two has one bit set: 64 & 63 is 0, but 96 & 95 is 64. Zero would pass the bit test,
  // hence the size checks first.
  isPowerOfTwo = width > 0 && height > 0 && (width & (width - 1)) == 0 && (height & (height - 1)) == 0;
}

bool RenderTexture::Create() {
  if (width <= 0 || height <= 0) return false;
  m_created = true;
  return true;
}

void RenderTexture::Release() { m_created = false; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
  return GetTemporary(width, height, depth, format, RenderTextureReadWrite::Default, 1);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                                           RenderTextureReadWrite readWrite, int antiAliasing) {
  auto& pool = P();
  for (auto& t : pool.textures)
    if (!t->m_inUse && t->width == width && t->height == height && t->depth == depth && t->format == format &&
        t->readWrite == readWrite && t->antiAliasing == antiAliasing) {
      t->m_inUse = true;
      // A reused texture drops its last user's restore mark, filter and wrap mode.
      t->m_restoreExpected = false;
      t->filterMode = FilterMode::Bilinear;
      t->wrapMode = TextureWrapMode::Repeat;
      ++pool.inUse;
      return t;
    }
  auto t = std::make_shared<RenderTexture>(width, height, depth, format);
  t->readWrite = readWrite;
  t->antiAliasing = antiAliasing;
  t->name = "TempBuffer " + std::to_string(pool.textures.size() + 1);
  t->m_temporary = true;
  t->m_inUse = true;
  t->Create();
  pool.textures.push_back(t);
  ++pool.inUse;
  return t;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  // Testing the in-use flag makes a second release do nothing, so the count falls once per
  // hand-out.
  if (!texture || !texture->m_temporary || !texture->m_inUse) return;
  texture->m_inUse = false;
  --P().inUse;
}

int RenderTexture::temporaryInUse() { return P().inUse; }

}  // namespace engine
