#pragma once
// GUtil: scene objects, widgets, layers and camera masks, touch input and
// geometry.
//
// A layer's bit is 1 shifted left by the layer number. A layer name that the
// layer table does not hold changes nothing (masks stay as they are, tests are
// false) and is reported as a warning.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Label;
class Sprite;
}  // namespace engine

namespace GUtil {

// Destroys the object (with its children): at once with `bImmediate`, else at the
// end of the frame; nothing for a null or already destroyed object.
void DestorySceneObject(engine::GameObject* gameObject, bool bImmediate = false);

namespace scene_detail {
void WarnNull(std::string_view name);
template <class T>
bool IsGone(const T* p) {
  if constexpr (std::is_base_of_v<engine::Object, T>)
    return engine::IsNullOrDestroying(p);
  else
    return p == nullptr;
}
}  // namespace scene_detail

// The reference check of the windows' set-up code: a null or destroyed reference
// is logged as a warning under `name`, `excptionFunc` runs (when given) and the
// result is true; otherwise false and nothing else.
template <class T>
bool UGIsNull(const T* component, std::string_view name, const std::function<void()>& excptionFunc = {}) {
  if (!scene_detail::IsGone(component)) return false;
  scene_detail::WarnNull(name);
  if (excptionFunc) excptionFunc();
  return true;
}
template <class T>
bool UGIsNull(const engine::Ref<T>& component, std::string_view name, const std::function<void()>& excptionFunc = {}) {
  return UGIsNull(static_cast<const T*>(component.Get()), name, excptionFunc);
}

// Sets the label's text; nothing without a label.
void SetLabelString(engine::Label* label, std::string_view str);
// Sets the sprite's name (nothing without a sprite); a name its atlas lacks stays
// set and is reported.
void SetSprite(engine::Sprite* sprite, std::string_view name);

// The T of the nearest ancestor of `obj` (its parent first; `obj` itself is not
// searched); null when no ancestor has one.
template <class T>
T* FindCompFromParents(const engine::GameObject* obj) {
  if (engine::IsNullOrDestroying(obj)) return nullptr;
  for (const engine::Transform* t = obj->transform()->parent(); t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

// The names from the root down to the object joined with "/": "Root/A/B".
std::string GetHierarchyPath(const engine::Transform* targetObj);

// Layers and camera masks.
void SetLayer(engine::GameObject* obj, std::string_view layerName);
int AddLayer(int layers, std::string_view layerName);
int AddLayer(int layers, int layerMask);
int RemoveLayer(int layers, std::string_view layerName);
int RemoveLayer(int layers, int layerMask);
bool IsIncludeLayer(int layers, std::string_view layerName);
bool IsIncludeLayer(int layers, int layer);
bool IsIncludeLayer(int layers, const engine::GameObject* targetObj);
void AddFlag(engine::Camera* camera, std::string_view layerName);
void AddFlag(engine::Camera* camera, int layerMask);
void RemoveFlag(engine::Camera* camera, std::string_view layerName);
void RemoveFlag(engine::Camera* camera, int layerMask);

// Touch input and screen.
int GetInputCount();
// The pinch of this frame: the distance between two fingers a frame ago minus
// their distance now (positive when they move together); 0 unless exactly two
// touches are down.
float GetZoomDelta();
// The camera's pixel width over 1280; 0 without a camera.
float GetUIBaseScale(const engine::Camera* camera);
// Where the first touch lies on the widgets of `targetUI`, as a ratio of their
// bounds; zero (with a warning) without a touch, an interface camera or a target.
engine::Vector2 GetUIReletivePosRatio(const engine::Transform* targetUI);

// Geometry.
// The clockwise angle in degrees (0 up to 360) from `forward` to `to` - `from`.
float DirectionToAngle(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& forward,
                       const engine::Vector3& right);
// (sin a, cos a) for a random a in [1, 360] taken as radians.
engine::Vector2 GetRandomDirection();
// min < value < max.
inline bool IsInRange(float min, float max, float value) { return min < value && value < max; }
// min <= value <= max.
inline bool IsLimitRange(float min, float max, float value) { return min <= value && value <= max; }

}  // namespace GUtil
