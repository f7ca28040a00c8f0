#pragma once
// What a ray cast found: the point, the surface normal, the distance along the
// ray, the collider and, for mesh colliders, the triangle and its texture
// coordinates at the point.

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  // The triangle of a mesh collider, -1 for other colliders.
  int triangleIndex = -1;
  // Barycentric weights of the triangle's corners at the point (mesh colliders).
  Vector3 barycentricCoordinate;
  // The mesh's first and second texture coordinates at the point (zero when the
  // mesh has none, or for other colliders).
  Vector2 textureCoord;
  Vector2 textureCoord2;
  Ref<Collider> collider;

  // The transform of the collider's object (null once it is destroyed).
  Transform* transform() const;
};

}  // namespace engine
