#pragma once
// Render textures: images a camera or a blit draws into. Headless: a render
// texture keeps its size, format and flags; nothing is drawn into it.
//
// Temporary render textures come from a pool owned by the engine:
// `GetTemporary` hands out a free one of the same description or makes one,
// `ReleaseTemporary` gives it back. `temporaryInUse()` counts those handed out
// and not yet given back, so a leak shows in tests.

#include <memory>

#include "engine/Asset.h"
#include "engine/HideFlags.h"

namespace engine {

enum class RenderTextureFormat : int {
  ARGB32 = 0,
  Depth = 1,
  ARGBHalf = 2,
  Shadowmap = 3,
  RGB565 = 4,
  ARGB4444 = 5,
  ARGB1555 = 6,
  Default = 7,
  ARGBFloat = 11,
  DefaultHDR = 9,
};
// How colour values are stored: the project's colour space, or as given.
enum class RenderTextureReadWrite : int { Default = 0, Linear = 1, sRGB = 2 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);

  int depth = 0;
  int antiAliasing = 1;  // samples per pixel
  RenderTextureFormat format = RenderTextureFormat::Default;
  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  bool isPowerOfTwo = false;
  bool useMipMap = false;
  int hideFlags = HideFlags::None;

  bool Create();
  void Release();
  bool IsCreated() const { return m_created; }
  // The next draw into it may read what it held (no discard warning).
  void MarkRestoreExpected() { m_restoreExpected = true; }
  bool restoreExpected() const { return m_restoreExpected; }
  bool isTemporary() const { return m_temporary; }

  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                     RenderTextureFormat format = RenderTextureFormat::Default);
  // The same with the colour storage and the samples per pixel matched too.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                                     RenderTextureReadWrite readWrite, int antiAliasing);
  // Gives a temporary texture back; null and textures not from the pool are ignored.
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  static int temporaryInUse();

 private:
  bool m_created = false;
  bool m_restoreExpected = false;
  bool m_temporary = false;
  bool m_inUse = false;
};

}  // namespace engine
