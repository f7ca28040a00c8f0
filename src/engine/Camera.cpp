/*
 * Keeps the enabled cameras and the after-render listeners as state of the current engine,
 * converts points between spaces, and runs image effects. Screen and world points meet in viewport
 * space: pixelRect ties it to pixels, HalfExtentsAt to world units. Drawing works through copies
 * of its lists, since the effects and listeners it calls may change the originals.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
struct CameraList {
  std::vector<Camera*> cameras;  // enabled, in the order they were enabled
  std::vector<std::pair<int, Camera::PostRenderListener>> listeners;
  int lastListener = 0;
};
CameraList& Cameras() { return Engine::CurrentServiceState<CameraList>(); }
}  // namespace

void Camera::OnEnable() {
  // A camera already listed keeps its place, so a repeated call adds no second entry.
  auto& list = Cameras().cameras;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() { std::erase(Cameras().cameras, this); }

const std::vector<Camera*>& Camera::allCameras() { return Cameras().cameras; }

Camera* Camera::main() {
  for (Camera* c : Cameras().cameras)
    if (!c->IsDestroying() && c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

bool Camera::IsCulledAt(int layer, float distance) const {
  // The far plane is tested first, so a layer distance beyond it has no effect. A layer outside
  // 0..31 has no entry in the array and is judged by the far plane alone.
  if (distance > farClipPlane) return true;
  if (layer < 0 || layer >= 32) return false;
  const float limit = layerCullDistances[static_cast<size_t>(layer)];
  return limit > 0 && distance > limit;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(targetTexture ? targetTexture->width : Screen::width());
  const float h = static_cast<float>(targetTexture ? targetTexture->height : Screen::height());
  // A rect of {0.5, 0, 0.5, 1} on an 800 by 600 target gives {400, 0, 400, 600}.
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

void Camera::SetPixelRect(const Rect& pixels) {
  const float w = static_cast<float>(targetTexture ? targetTexture->width : Screen::width());
  const float h = static_cast<float>(targetTexture ? targetTexture->height : Screen::height());
  // With no width or height there is nothing to divide by, so rect stays as it was.
  if (w <= 0 || h <= 0) return;
  rect = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

// The fraction is dropped: half of a 1365 pixel width is 682.5 and reads as 682.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  if (m_aspect > 0) return m_aspect;
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

// 0 marks an unset aspect, so a value of zero or below acts like ResetAspect.
void Camera::SetAspect(float value) { m_aspect = value > 0 ? value : 0; }
void Camera::ResetAspect() { m_aspect = 0; }

Vector2 Camera::HalfExtentsAt(float z) const {
  // An orthographic view has the same size at every z. In perspective, 60 degrees at z 10 give
  // tan(30 degrees) * 10, about 5.77, as the half height, and an aspect of 2 makes the half width
  // about 11.55.
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * z;
  return {halfH * aspect(), halfH};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector2 half = HalfExtentsAt(viewport.z);
  // Maps 0..1 to -1..1 before scaling: a viewport x of 0.75 lies half of half.x to the right of
  // the centre.
  Vector3 local{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z};
  const Transform* t = transform();
  return t ? t->position() + t->rotation() * local : local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform* t = transform();
  Vector3 local = t ? Quaternion::Inverse(t->rotation()) * (world - t->position()) : world;
  Vector2 half = HalfExtentsAt(local.z);
  // At z 0 a perspective view has no extent, and the point reads as the centre. Behind the camera
  // the half extents turn negative, which mirrors x and y, so callers must look at the sign of z.
  float vx = half.x != 0 ? (local.x / half.x + 1.0f) * 0.5f : 0.5f;
  float vy = half.y != 0 ? (local.y / half.y + 1.0f) * 0.5f : 0.5f;
  return {vx, vy, local.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  Rect r = pixelRect();
  float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  return {vx, vy, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  const Transform* t = transform();
  if (orthographic) return Ray(onNear, t ? t->forward() : Vector3::forward());
  // Perspective rays fan out from the eye, so the direction differs per point; it needs a
  // nearClipPlane above 0, or the near point and the eye coincide.
  const Vector3 eye = t ? t->position() : Vector3::zero();
  return Ray(onNear, onNear - eye);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::RenderAll() {
  // Effects and listeners may disable or destroy cameras during the loop, so it walks a copy of
  // Refs and checks each again before drawing. The stable sort keeps cameras of equal depth in the
  // order they were enabled.
  std::vector<Ref<Camera>> order(Cameras().cameras.begin(), Cameras().cameras.end());
  std::stable_sort(order.begin(), order.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
    return a.Get()->depth < b.Get()->depth;
  });
  for (auto& ref : order) {
    Camera* cam = ref.Get();
    if (!cam || !cam->isActiveAndEnabled()) continue;
    cam->RenderEffects();
    NotifyPostRender(cam);
  }
}

void Camera::Render() {
  RenderEffects();
  NotifyPostRender(this);
}

int Camera::AddPostRenderListener(PostRenderListener listener) {
  CameraList& list = Cameras();
  const int id = ++list.lastListener;
  list.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Camera::RemovePostRenderListener(int id) {
  std::erase_if(Cameras().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Camera::NotifyPostRender(Camera* cam) {
  if (Cameras().listeners.empty()) return;
  const auto listeners = Cameras().listeners;  // a listener may remove itself
  // A listener may destroy the camera, and the remaining listeners are then skipped.
  Ref<Camera> alive(cam);
  for (const auto& entry : listeners) {
    if (!alive.Get()) return;
    const int id = entry.first;
    const auto& now = Cameras().listeners;
    // Looks in the live list, so a listener removed by an earlier one is passed over. One added
    // meanwhile is not in the copy and waits for the next notice.
    if (std::none_of(now.begin(), now.end(), [id](const auto& e) { return e.first == id; })) continue;
    entry.second(cam);
  }
}

void Camera::RenderEffects() {
  std::vector<Ref<Behaviour>> effects;
  for (const auto& c : gameObject()->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<ImageEffect*>(b)) effects.emplace_back(b);
  std::erase_if(effects, [](const Ref<Behaviour>& b) { return !b.Get()->isActiveAndEnabled(); });
  if (effects.empty()) return;
  const Rect px = pixelRect();
  auto source = RenderTexture::GetTemporary(static_cast<int>(px.width), static_cast<int>(px.height), 24,
                                            allowHDR ? RenderTextureFormat::DefaultHDR : RenderTextureFormat::Default);
  for (size_t i = 0; i < effects.size(); ++i) {
    const bool last = i + 1 == effects.size();
    // Effects form a chain: with two, the first reads the camera's source and writes a temporary,
    // and the second reads that and writes targetTexture (null for the screen).
    std::shared_ptr<RenderTexture> destination =
        last ? targetTexture : RenderTexture::GetTemporary(source->width, source->height, 0, source->format);
    if (Behaviour* b = effects[i].Get(); b && b->isActiveAndEnabled())
      dynamic_cast<ImageEffect*>(b)->OnRenderImage(source, destination);
    // Each source is released once its effect has run. The loop ends before the last destination
    // could be, so targetTexture is never handed back as a temporary.
    RenderTexture::ReleaseTemporary(source);
    source = destination;
  }
}

}  // namespace engine
