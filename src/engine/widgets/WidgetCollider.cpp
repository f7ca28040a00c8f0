#include "engine/widgets/WidgetCollider.h"

#include "engine/GameObject.h"
#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/widgets/InterfaceSystem.h"
#include "engine/widgets/Widget.h"

namespace engine {

void WidgetCollider::FitTo(const Widget& widget) {
  Vector4 d = widget.drawingDimensions();
  center = {(d.x + d.z) * 0.5f, (d.y + d.w) * 0.5f, center.z};
  size = {d.z - d.x, d.w - d.y, size.z};
}

namespace {
// A world ray into the local space of `c` from its parent's.
bool IntoLocal(const Transform* c, Vector3& o, Vector3& d) {
  o -= c->localPosition();
  const Quaternion& q = c->localRotation();
  if (q.w < 1.0f - 1e-7f) {
    const Quaternion inv = Quaternion::Inverse(q);
    o = inv * o;
    d = inv * d;
  }
  const Vector3& s = c->localScale();
  if (s.x != 1 || s.y != 1 || s.z != 1) {
    if (s.x == 0 || s.y == 0 || s.z == 0) return false;
    o = {o.x / s.x, o.y / s.y, o.z / s.z};
    d = {d.x / s.x, d.y / s.y, d.z / s.z};
  }
  return true;
}
}  // namespace

bool WidgetCollider::Intersect(const Vector3& origin, const Vector3& direction, Vector3& point, float& distance,
                               RayCache* cache) const {
  const Transform* t = transform();
  if (!t) return false;
  // Into the parent's space one transform at a time, from the root down
  // (cheaper than inverting the whole matrix; interface transforms rarely
  // rotate or scale); siblings share the parent's result through the cache.
  const Transform* parent = t->parent();
  Vector3 o = origin, d = direction;
  if (cache && cache->parent == parent && parent) {
    if (!cache->ok) return false;
    o = cache->origin;
    d = cache->direction;
  } else {
    const Transform* chain[32];
    int n = 0;
    for (const Transform* p = parent; p && n < 32; p = p->parent()) chain[n++] = p;
    bool ok = true;
    for (int i = n - 1; i >= 0 && ok; --i) ok = IntoLocal(chain[i], o, d);
    if (cache) *cache = RayCache{parent, o, d, ok};
    if (!ok) return false;
  }
  if (!IntoLocal(t, o, d) || std::fabs(d.z) < 1e-12f) return false;
  const float k = (center.z - o.z) / d.z;
  if (k < 0) return false;
  const Vector3 p = o + d * k;
  if (std::fabs(p.x - center.x) > std::fabs(size.x) * 0.5f || std::fabs(p.y - center.y) > std::fabs(size.y) * 0.5f)
    return false;
  point = origin + direction * k;
  distance = k;
  return true;
}

void WidgetCollider::OnEnable() { InterfaceSystem::Current().colliders.push_back(this); }

void WidgetCollider::OnDisable() { std::erase(InterfaceSystem::Current().colliders, this); }

}  // namespace engine
