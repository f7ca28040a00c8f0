/*
 * Helpers over engine objects that guard their arguments first, so a missing object or camera ends
 * the call early instead of being dereferenced. Layer names are resolved to numbers in one place,
 * then turned into bits, and the camera functions apply the same mask arithmetic to the camera's
 * culling mask. The touch and geometry functions compute their results afresh from the current
 * input and arguments, and nothing is kept between calls.
 */
#include "core/GUtil_Scene.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LayerMask.h"
#include "engine/Random.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

namespace GUtil {

namespace scene_detail {
void WarnNull(std::string_view name) { GLog::LogWarning("{0} : GameObject is Null.", name); }
}  // namespace scene_detail

namespace {

// The & 31 keeps the shift within the width of the integer, and shifting an unsigned 1 lets layer
// 31 use the top bit. Layer 5 gives 32; layer 33 wraps round to layer 1 and gives 2.
int LayerBit(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

// The number of a named layer, or -1 (with a warning) when the table lacks it.
int KnownLayer(std::string_view layerName) {
  int layer = engine::LayerMask::NameToLayer(layerName);
  if (layer < 0) GLog::LogWarning("layer not found. {0}", layerName);
  return layer;
}

}  // namespace

void DestorySceneObject(engine::GameObject* gameObject, bool bImmediate) {
  if (engine::IsNullOrDestroying(gameObject)) return;
  if (bImmediate)
    engine::Object::DestroyImmediate(gameObject);
  else
    engine::Object::Destroy(gameObject);
}

void SetLabelString(engine::Label* label, std::string_view str) {
  if (engine::IsNullOrDestroying(label)) return;
  label->SetText(std::string(str));
}

void SetSprite(engine::Sprite* sprite, std::string_view name) {
  if (engine::IsNullOrDestroying(sprite)) return;
  sprite->SetSpriteName(std::string(name));
  if (!sprite->GetAtlasSprite()) GLog::LogWarning("[{0}] ICON이 존재하지 않습니다", name);
}

std::string GetHierarchyPath(const engine::Transform* targetObj) {
  if (!targetObj) return {};
  std::string path = targetObj->gameObject()->GetName();
  // Climbs to the root, putting each ancestor's name in front: "B", then "A/B", then "Root/A/B".
  for (const engine::Transform* t = targetObj->parent(); t; t = t->parent())
    path = t->gameObject()->GetName() + "/" + path;
  return path;
}

void SetLayer(engine::GameObject* obj, std::string_view layerName) {
  if (engine::IsNullOrDestroying(obj)) return;
  if (int layer = KnownLayer(layerName); layer >= 0) obj->SetLayer(layer);
}

int AddLayer(int layers, std::string_view layerName) {
  int layer = KnownLayer(layerName);
  // The name becomes a number and then a mask before the other overload is called: layer 5 is
  // passed on as 32, not as 5.
  return layer < 0 ? layers : AddLayer(layers, LayerBit(layer));
}
// The second argument is a mask and may hold several layers. Passing the number 5 would add layers
// 0 and 2, as 5 is binary 101.
int AddLayer(int layers, int layerMask) { return layers | layerMask; }

int RemoveLayer(int layers, std::string_view layerName) {
  int layer = KnownLayer(layerName);
  return layer < 0 ? layers : RemoveLayer(layers, LayerBit(layer));
}
// Clears just the bits set in layerMask: 13 without 4 leaves 9. Bits that were not set stay clear,
// so removing a layer twice does no harm.
int RemoveLayer(int layers, int layerMask) { return layers & ~layerMask; }

bool IsIncludeLayer(int layers, std::string_view layerName) {
  int layer = KnownLayer(layerName);
  // The sign is tested first because LayerBit(-1) would wrap to bit 31, and an unknown name would
  // then be answered as if it were layer 31.
  return layer >= 0 && IsIncludeLayer(layers, layer);
}
// Unlike the int overloads of AddLayer and RemoveLayer, this one takes a layer number, not a mask.
bool IsIncludeLayer(int layers, int layer) { return (layers & LayerBit(layer)) != 0; }
bool IsIncludeLayer(int layers, const engine::GameObject* targetObj) {
  return !engine::IsNullOrDestroying(targetObj) && IsIncludeLayer(layers, targetObj->layer());
}

void AddFlag(engine::Camera* camera, std::string_view layerName) {
  if (engine::IsNullOrDestroying(camera)) return;
  // An unknown layer name gives back the same mask, so the assignment then changes nothing.
  camera->cullingMask = AddLayer(camera->cullingMask, layerName);
}
void AddFlag(engine::Camera* camera, int layerMask) {
  if (engine::IsNullOrDestroying(camera)) return;
  camera->cullingMask = AddLayer(camera->cullingMask, layerMask);
}
void RemoveFlag(engine::Camera* camera, std::string_view layerName) {
  if (engine::IsNullOrDestroying(camera)) return;
  camera->cullingMask = RemoveLayer(camera->cullingMask, layerName);
}
void RemoveFlag(engine::Camera* camera, int layerMask) {
  if (engine::IsNullOrDestroying(camera)) return;
  camera->cullingMask = RemoveLayer(camera->cullingMask, layerMask);
}

int GetInputCount() { return engine::Input::touchCount(); }

float GetZoomDelta() {
  if (engine::Input::touchCount() != 2) return 0.0f;
  engine::Touch t0 = engine::Input::GetTouch(0);
  engine::Touch t1 = engine::Input::GetTouch(1);
  // Taking each finger's movement off its position gives where it was before. Fingers now at x 100
  // and 400 that moved by 10 and -30 were at 90 and 430, so the result is 340 - 300 = 40.
  float previous = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
  float current = (t0.position - t1.position).magnitude();
  return previous - current;
}

float GetUIBaseScale(const engine::Camera* camera) {
  if (engine::IsNullOrDestroying(camera)) return 0.0f;
  // A camera 1920 pixels wide gives 1.5.
  return static_cast<float>(camera->pixelWidth()) / 1280.0f;
}

engine::Vector2 GetUIReletivePosRatio(const engine::Transform* targetUI) {
  engine::Camera* camera = engine::InterfaceCamera::Current();
  if (!targetUI || !camera || engine::Input::touchCount() < 1) {
    GLog::LogWarning("GetUIReletivePosRatio needs a touch, an interface camera and a target");
    return engine::Vector2::zero();
  }
  engine::Vector2 screen = engine::Input::GetTouch(0).position;
  // The touch goes from screen to world and then into the target's local space, the space in which
  // its bounds are used below.
  engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
  engine::Vector3 p = targetUI->InverseTransformPoint(world);
  engine::Vector3 v(1.0f - p.x, 1.0f - p.y, 1.0f - p.z);
  engine::Vector3 e = engine::Widget::CalculateRelativeBounds(targetUI).extents;
  return {(v.x + e.x) / (2.0f * e.x), (e.y - v.y) / (2.0f * e.y)};
}

float DirectionToAngle(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& forward,
                       const engine::Vector3& right) {
  engine::Vector3 d = to - from;
  float a = engine::Vector3::Angle(d, forward);
  // Angle is unsigned, 0 to 180, so the side comes from the dot product with `right`. A direction
  // 90 degrees to the left has a negative dot and becomes 270; one straight behind has a zero dot
  // and stays 180.
  return engine::Vector3::Dot(d, right) < 0.0f ? 360.0f - a : a;
}

engine::Vector2 GetRandomDirection() {
  float a = engine::Random::Range(1.0f, 360.0f);
  return {std::sin(a), std::cos(a)};
}

}  // namespace GUtil
