#include "engine/widgets/Widget.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Vector2 Widget::pivotOffset() const {
  switch (pivot) {
    case Pivot::TopLeft: return {0.0f, 1.0f};
    case Pivot::Top: return {0.5f, 1.0f};
    case Pivot::TopRight: return {1.0f, 1.0f};
    case Pivot::Left: return {0.0f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.0f, 0.5f};
    case Pivot::BottomLeft: return {0.0f, 0.0f};
    case Pivot::Bottom: return {0.5f, 0.0f};
    case Pivot::BottomRight: return {1.0f, 0.0f};
  }
  return {0.5f, 0.5f};
}

std::array<Vector3, 4> Widget::localCorners() const {
  Vector2 p = pivotOffset();
  float x0 = -p.x * static_cast<float>(width);
  float y0 = -p.y * static_cast<float>(height);
  float x1 = x0 + static_cast<float>(width);
  float y1 = y0 + static_cast<float>(height);
  return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> Widget::worldCorners() const {
  auto c = localCorners();
  if (const Transform* t = transform())
    for (auto& v : c) v = t->TransformPoint(v);
  return c;
}

Bounds Widget::CalculateRelativeBounds(const Transform* relativeTo, const Transform* content, bool considerInactive) {
  if (!relativeTo || !content) return Bounds{};
  Matrix4x4 toLocal = relativeTo->worldToLocalMatrix();
  bool any = false;
  Vector3 mn, mx;
  content->gameObject()->WalkTree(considerInactive, [&](GameObject* go) {
    for (Widget* w : go->GetComponents<Widget>()) {
      if (!considerInactive && !w->enabled()) continue;
      for (const Vector3& corner : w->worldCorners()) {
        Vector3 p = toLocal.MultiplyPoint3x4(corner);
        mn = any ? Vector3::Min(mn, p) : p;
        mx = any ? Vector3::Max(mx, p) : p;
        any = true;
      }
    }
    return true;
  });
  if (!any) return Bounds{};
  Bounds b;
  b.SetMinMax(mn, mx);
  return b;
}

}  // namespace engine
