#pragma once
// Quality settings of the renderer, kept for the engine's life.

namespace engine {

class QualitySettings {
 public:
  // Mip levels dropped from every texture: 0 full resolution, 1 half, 2 quarter.
  static int masterTextureLimit();
  static void SetMasterTextureLimit(int limit);
  // Lights that may light an object per pixel (4 unless set).
  static int pixelLightCount();
  static void SetPixelLightCount(int count);
  // The factor on the distances at which models switch their level of detail
  // (1 unless set; larger keeps the detailed models farther).
  static float lodBias();
  static void SetLodBias(float bias);
};

}  // namespace engine
