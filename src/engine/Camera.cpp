#include "engine/Camera.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace engine {

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtentsAt(float z) const {
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * z;
  return {halfH * aspect(), halfH};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  Rect r = pixelRect();
  Vector2 half = HalfExtentsAt(screen.z);
  float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  Vector3 local{(vx * 2.0f - 1.0f) * half.x, (vy * 2.0f - 1.0f) * half.y, screen.z};
  const Transform* t = transform();
  return t ? t->position() + t->rotation() * local : local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Transform* t = transform();
  Vector3 local = t ? Quaternion::Inverse(t->rotation()) * (world - t->position()) : world;
  Rect r = pixelRect();
  Vector2 half = HalfExtentsAt(local.z);
  float vx = half.x != 0 ? (local.x / half.x + 1.0f) * 0.5f : 0.5f;
  float vy = half.y != 0 ? (local.y / half.y + 1.0f) * 0.5f : 0.5f;
  return {r.x + vx * r.width, r.y + vy * r.height, local.z};
}

}  // namespace engine
