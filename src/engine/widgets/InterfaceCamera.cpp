/*
 * Puts an interface layer over a Camera: the instance methods ask that camera and fall back to a
 * neutral result when there is none. The static methods forward to the input of the current
 * InterfaceSystem, except Current, which searches the loaded objects, and PixelPerfectDepth, which
 * is plain arithmetic. Enabled instances are listed in the system's cameras.
 */
#include "engine/widgets/InterfaceCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/widgets/InterfaceSystem.h"

namespace engine {

// A value of -1 in eventReceiverMask means not set, so the camera's culling mask decides. With no
// camera either, -1 has every bit set and lets all layers through.
int InterfaceCamera::receiverMask() const {
  if (eventReceiverMask != -1) return eventReceiverMask;
  const Camera* c = camera();
  return c ? c->cullingMask : -1;
}

// Without a camera the result is zero, which a caller cannot tell from a real point at the origin.
Vector3 InterfaceCamera::WorldToScreenPoint(const Vector3& world) const {
  const Camera* c = camera();
  return c ? c->WorldToScreenPoint(world) : Vector3::zero();
}

Vector3 InterfaceCamera::ScreenToWorldPoint(const Vector3& screen) const {
  const Camera* c = camera();
  return c ? c->ScreenToWorldPoint(screen) : Vector3::zero();
}

Rect InterfaceCamera::pixelRect() const {
  const Camera* c = camera();
  return c ? c->pixelRect() : Rect{};
}

bool InterfaceCamera::orthographic() const {
  const Camera* c = camera();
  return c && c->orthographic;
}

// Looks for an enabled InterfaceCamera that has a camera, and passes over those without one. The
// result is null when none is found.
Camera* InterfaceCamera::Current() {
  Camera* found = nullptr;
  GameObject::ForEachLoadedObject(false, [&](GameObject* go) {
    for (InterfaceCamera* ic : go->GetComponents<InterfaceCamera>())
      if (ic->enabled())
        if (Camera* c = ic->camera()) {
          found = c;
          return false;
        }
    return true;
  });
  return found;
}

InterfaceListeners& InterfaceCamera::listeners() { return InterfaceSystem::Current().input().listeners; }
GameObject* InterfaceCamera::selectedObject() { return InterfaceSystem::Current().input().selectedObject(); }
void InterfaceCamera::SetSelectedObject(GameObject* go) { InterfaceSystem::Current().input().SetSelectedObject(go); }
Vector3 InterfaceCamera::lastWorldPosition() { return InterfaceSystem::Current().input().lastWorldPosition(); }
bool InterfaceCamera::inputHasFocus() { return InterfaceSystem::Current().input().inputHasFocus(); }
const InterfaceTouch* InterfaceCamera::currentTouch() { return InterfaceSystem::Current().input().currentTouch(); }
bool InterfaceCamera::Raycast(Vector2 screen, InterfaceHit& hit) {
  return InterfaceSystem::Current().input().Raycast(screen, hit);
}

// The distance at which a view angle of fieldOfView degrees spans pixelHeight units, times
// localZScale. With 90 degrees, a height of 720 and scale 1 it is 360 / tan(45°) = 360.
float InterfaceCamera::PixelPerfectDepth(const Camera& camera, float pixelHeight, float localZScale) {
  return (pixelHeight * 0.5f) / std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad) * localZScale;
}

void InterfaceCamera::OnEnable() { InterfaceSystem::Current().cameras.push_back(this); }

// The list holds bare pointers, so the entry added by OnEnable has to be taken out here.
void InterfaceCamera::OnDisable() { std::erase(InterfaceSystem::Current().cameras, this); }

}  // namespace engine
