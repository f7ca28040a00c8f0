#pragma once
// A scroll view on a clipping panel's object: dragging (through DragScrollView
// components on touchable objects below it) moves the panel's content along the
// allowed axis by moving the panel one way and its clip offset the other.
//
// Content: the bounds of every widget under the scroll view's object, in its
// own space. With `restrictWithinPanel` the content is kept over the clip
// region when a drag ends: content larger than the region covers it; smaller
// content puts its `contentPivot` point on that point of the region. With
// MomentumAndSpring it springs there (SpringPanel, strength 8) and may be
// dragged past the edges; otherwise it is held inside during the drag. With a
// momentum effect the content glides on after release and slows down.
//
// SetDragAmount(x, y) scrolls to a fraction of the scrollable range: x 0 shows
// the content's left edge, 1 its right; y 0 its top, 1 its bottom.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/EngineEnum.h"
#include "engine/Math.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Panel;

#define ENGINE_SCROLL_MOVEMENT_VALUES(X) \
  X(Horizontal, 0)                       \
  X(Vertical, 1)                         \
  X(Unrestricted, 2)                     \
  X(Custom, 3)
ENGINE_ENUM(ScrollMovement, int, ENGINE_SCROLL_MOVEMENT_VALUES)
#define ENGINE_DRAG_EFFECT_VALUES(X) \
  X(None, 0)                         \
  X(Momentum, 1)                     \
  X(MomentumAndSpring, 2)
ENGINE_ENUM(DragEffect, int, ENGINE_DRAG_EFFECT_VALUES)

class ScrollView : public Behaviour {
 public:
  ScrollMovement movement = ScrollMovement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  Vector2 customMovement{1, 0};
  Pivot contentPivot = Pivot::TopLeft;
  float momentumAmount = 35.0f;
  BOOST_DESCRIBE_CLASS(ScrollView, (),
                       (movement, dragEffect, restrictWithinPanel, disableDragIfFits, customMovement, contentPivot,
                        momentumAmount), (), ())

  MulticastDelegate<void()> onDragStarted;
  MulticastDelegate<void()> onDragFinished;
  MulticastDelegate<void()> onStoppedMoving;

  Panel* panel() const;
  // The content's bounds in the scroll view's space (computed now).
  Bounds bounds() const;
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  // False with disableDragIfFits while the content fits the region.
  bool shouldMove() const;
  bool isDragging() const { return m_dragging; }
  bool isPressed() const { return m_pressed; }
  const Vector3& momentum() const { return m_momentum; }

  // Moves the content by `offset` (in the parent's space) / to a world point.
  void MoveRelative(const Vector3& offset);
  void MoveAbsolute(const Vector3& worldOffset);
  // The move that keeps the content over the clip region (see above).
  Vector3 ConstrainOffset() const;
  // Applies it, at once or by spring; true when the content had to move.
  bool RestrictWithinBounds(bool instant);
  void SetDragAmount(float x, float y, bool updateScrollbars);
  // Back to the start: the content's top left (SetDragAmount(0, 0)).
  void ResetPosition();

  // Called by DragScrollView.
  void Press(bool pressed);
  // A drag of `screenDelta` pixels this frame (through the current touch's
  // camera, else the first interface camera; 1:1 without a camera).
  void Drag(Vector2 screenDelta);

  void LateUpdate() override;

 private:
  bool m_pressed = false;
  bool m_dragging = false;
  bool m_gliding = false;
  Vector3 m_momentum;
};

}  // namespace engine
