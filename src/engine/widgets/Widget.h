#pragma once
// The base of every interface widget: a rectangle of `width` x `height` pixels in
// its object's local space, placed around its pivot, drawn at `depth` (higher in
// front) with a colour and an alpha. Nothing is drawn; the state is kept for
// inspection and for the geometry of the interface (corners and bounds).

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Widget : public Behaviour {
 public:
  int depth = 0;
  int width = 100;
  int height = 100;
  Pivot pivot = Pivot::Center;
  Color color = Color::white();

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  // The pivot as a fraction of the size: (0, 0) bottom left, (1, 1) top right.
  Vector2 pivotOffset() const;
  // Bottom left, top left, top right, bottom right, in the object's local space.
  std::array<Vector3, 4> localCorners() const;
  std::array<Vector3, 4> worldCorners() const;

  // The box around every widget under `content` (itself included), in the local
  // space of `relativeTo`; a zero box when there is none. Widgets of inactive
  // objects or disabled widgets count only with `considerInactive`.
  static Bounds CalculateRelativeBounds(const Transform* relativeTo, const Transform* content,
                                        bool considerInactive = false);
  static Bounds CalculateRelativeBounds(const Transform* t) { return CalculateRelativeBounds(t, t); }
};

}  // namespace engine
