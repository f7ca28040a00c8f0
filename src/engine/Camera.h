#pragma once
// A camera: what it sees (culling mask of layers), how it projects (orthographic
// or perspective) and where on the screen it draws (normalised viewport rect).
// Nothing is rendered; the conversions between screen and world points are exact.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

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

  // The viewport in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // A screen point (pixels, z = distance in front of the camera) as a world point.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // A world point as a screen point (pixels, z = distance in front of the camera).
  Vector3 WorldToScreenPoint(const Vector3& world) const;

 private:
  // Half the view's width and height at distance z.
  Vector2 HalfExtentsAt(float z) const;
};

}  // namespace engine
