#pragma once
// A camera: what it sees (culling mask of layers, per-layer cull distances),
// how it projects (orthographic or perspective, field of view, aspect) and where
// it draws (normalised viewport rect on the screen, or a target texture).
// Nothing is rendered; the conversions between screen, viewport and world
// points are exact (float rounding).
//
// Conventions: the camera looks along its transform's forward (+z); screen
// points are pixels with (0, 0) at the bottom left of the screen (or of the
// target texture); viewport points are 0..1 over the camera's rect; the z of a
// screen or viewport point is the distance in front of the camera.
//
// `allCameras()` lists the enabled cameras of active objects in the order they
// were enabled; `main()` is the first of them tagged "MainCamera". Each frame,
// after LateUpdate, the enabled cameras render in the order of their depth: the
// image effects of their object run (see render/ImageEffect.h).

#include <boost/describe/class.hpp>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineEnum.h"
#include "engine/Math.h"

namespace engine {

class RenderTexture;

#define ENGINE_DEPTH_TEXTURE_MODE_VALUES(X) \
  X(None, 0)                                \
  X(Depth, 1)                               \
  X(DepthNormals, 2)                        \
  X(MotionVectors, 4)
ENGINE_ENUM(DepthTextureMode, int, ENGINE_DEPTH_TEXTURE_MODE_VALUES)
inline DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
  return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(DepthTextureMode set, DepthTextureMode flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class Camera : public Behaviour {
 public:
  // Layers drawn: bit n for layer n; every layer by default.
  int cullingMask = -1;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  Rect rect{0, 0, 1, 1};  // normalised viewport
  // The colour the camera clears its view to before drawing.
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  bool allowHDR = false;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
  // Per-layer distances beyond which objects of the layer are not drawn (0: the
  // far plane); measured along the view direction unless `layerCullSpherical`.
  std::array<float, 32> layerCullDistances{};
  bool layerCullSpherical = false;
  BOOST_DESCRIBE_CLASS(Camera, (),
                       (cullingMask, orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, depth,
                        rect, backgroundColor, allowHDR, depthTextureMode, layerCullSpherical), (), ())

  // Where it draws: null for the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  // Whether an object of `layer` at `distance` is beyond the layer's cull distance
  // or the far plane.
  bool IsCulledAt(int layer, float distance) const;

  // The viewport in pixels of the screen (or the target texture).
  Rect pixelRect() const;
  void SetPixelRect(const Rect& pixels);
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of the view: the pixel rect's ratio unless set.
  float aspect() const;
  void SetAspect(float value);
  void ResetAspect();

  // A screen point (pixels, z = distance in front of the camera) as a world point.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // A world point as a screen point (pixels, z = distance in front of the camera).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // The ray from the near plane through a screen (or viewport) point: from the
  // camera's position outward (perspective) or along the view (orthographic).
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  static Camera* main();
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  void OnEnable() override;
  void OnDisable() override;

  // Runs the image effects of the enabled cameras (the engine's render phase),
  // each camera followed by the after-render notice.
  static void RenderAll();
  // Draws this camera once now, whether enabled or not, then gives the notice.
  void Render();

  // After-render notices: called with each camera that has just drawn, in the
  // order the listeners were added. A listener may add or remove listeners
  // (one removed meanwhile is not called). Ids are never 0.
  using PostRenderListener = std::function<void(Camera*)>;
  static int AddPostRenderListener(PostRenderListener listener);
  static void RemovePostRenderListener(int id);

 private:
  // Half the view's width and height at distance z.
  Vector2 HalfExtentsAt(float z) const;
  void RenderEffects();
  static void NotifyPostRender(Camera* cam);
  float m_aspect = 0;  // 0: from the pixel rect
};

}  // namespace engine
