#pragma once
// The box that makes an interface object touchable: a box of `size` around
// `center` in the object's local space; an enabled collider takes touches, a
// disabled one lets them through. Only the interface's hit testing sees it
// (InterfaceInput.h); the 3D world has its own colliders.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform;
class Widget;

class WidgetCollider : public Behaviour {
 public:
  Vector3 center;
  Vector3 size{100, 100, 0};
  BOOST_DESCRIBE_CLASS(WidgetCollider, (), (center, size), (), ())

  // Sizes the box to the widget's rectangle (around its pivot).
  void FitTo(const Widget& widget);
  // The ray in the space of the last parent seen, for a walk over colliders
  // that often share a parent.
  struct RayCache {
    const Transform* parent = nullptr;
    Vector3 origin, direction;
    bool ok = false;
  };
  // Where a world ray meets the box's face (the plane z = center.z in local
  // space): true with the world point and the ray's parameter there. The cache
  // is valid for one ray while no transform changes.
  bool Intersect(const Vector3& origin, const Vector3& direction, Vector3& point, float& distance,
                 RayCache* cache = nullptr) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
