/*
 * Scrolls by moving the object and shifting the panel's clip offset the other way. Press opens and
 * closes a gesture, Drag moves the content while pressed and builds up momentum, and LateUpdate
 * spends that momentum after release. ConstrainOffset works out the correction that brings the
 * content back over the region, and RestrictWithinBounds applies it directly or through
 * SpringPanel. A press clears the momentum and disables the spring, so that neither works against
 * the finger.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpringPanel.h"

namespace engine {

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

Bounds ScrollView::bounds() const { return Widget::CalculateRelativeBounds(transform()); }

bool ScrollView::canMoveHorizontally() const {
  return movement == ScrollMovement::Horizontal || movement == ScrollMovement::Unrestricted ||
         (movement == ScrollMovement::Custom && customMovement.x != 0);
}

bool ScrollView::canMoveVertically() const {
  return movement == ScrollMovement::Vertical || movement == ScrollMovement::Unrestricted ||
         (movement == ScrollMovement::Custom && customMovement.y != 0);
}

bool ScrollView::shouldMove() const {
  if (!disableDragIfFits) return true;
  const Panel* p = panel();
  if (!p) return false;
  Vector4 clip = p->finalClipRegion();
  Vector3 size = bounds().size();
  // clip.z and clip.w are the region's width and height. The half unit of slack keeps content that
  // fits up to rounding from being draggable.
  return (canMoveHorizontally() && size.x > clip.z + 0.5f) || (canMoveVertically() && size.y > clip.w + 0.5f);
}

void ScrollView::MoveRelative(const Vector3& offset) {
  Transform* t = transform();
  if (!t) return;
  t->SetLocalPosition(t->localPosition() + offset);
  // The clip offset is in the moved object's space, so it must change by the opposite amount or
  // the visible window would travel with the content.
  if (Panel* p = panel()) p->SetClipOffset(p->clipOffset() - Vector2(offset.x, offset.y));
}

void ScrollView::MoveAbsolute(const Vector3& worldOffset) {
  Transform* t = transform();
  if (!t) return;
  // Subtracting the transformed origin cancels the object's own position, so worldOffset acts as a
  // displacement.
  Vector3 a = t->InverseTransformPoint(worldOffset);
  Vector3 b = t->InverseTransformPoint(Vector3::zero());
  MoveRelative(a - b);
}

Vector3 ScrollView::ConstrainOffset() const {
  const Panel* p = panel();
  if (!p) return {};
  Bounds b = bounds();
  Vector4 clip = p->finalClipRegion();
  Vector2 po = Widget::PivotOffset(contentPivot);
  auto axis = [](float mn, float mx, float areaMin, float areaMax, float pivot) {
    // Larger content may not leave a gap at either edge: -150..150 over an area of 0..200 ends 50
    // short, so the result is 50 and the content then spans -100..200.
    if (mx - mn > areaMax - areaMin) {
      if (mn > areaMin) return areaMin - mn;
      if (mx < areaMax) return areaMax - mx;
      return 0.0f;
    }
    // Smaller content is aligned by its pivot: 10..60 in 0..200 with pivot 0.5 gives 100 - 35 =
    // 65, which centres it at 75..125.
    return Mathf::LerpUnclamped(areaMin, areaMax, pivot) - Mathf::LerpUnclamped(mn, mx, pivot);
  };
  Vector3 off;
  if (canMoveHorizontally())
    off.x = axis(b.min().x, b.max().x, clip.x - clip.z * 0.5f + p->clipSoftness.x, clip.x + clip.z * 0.5f - p->clipSoftness.x, po.x);
  if (canMoveVertically())
    off.y = axis(b.min().y, b.max().y, clip.y - clip.w * 0.5f + p->clipSoftness.y, clip.y + clip.w * 0.5f - p->clipSoftness.y, po.y);
  return off;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  const Panel* p = panel();
  if (!p) return false;
  Vector3 c = ConstrainOffset();
  // The threshold is on the squared length, so corrections below about 0.32 units are ignored.
  if (c.sqrMagnitude() <= 0.1f) return false;
  if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
    Vector3 pos = transform()->localPosition() + c;
    // The spring ends exactly on its target, so a rounded target leaves the content at whole
    // coordinates.
    pos.x = std::round(pos.x);
    pos.y = std::round(pos.y);
    SpringPanel::Begin(gameObject(), pos, 8.0f);
  } else {
    MoveRelative(c);
    // Only an axis that was corrected loses its momentum; the other one can go on gliding.
    if (std::fabs(c.x) > 0.01f) m_momentum.x = 0;
    if (std::fabs(c.y) > 0.01f) m_momentum.y = 0;
  }
  return true;
}

void ScrollView::SetDragAmount(float x, float y, bool /*updateScrollbars: the bars are the game's*/) {
  const Panel* p = panel();
  if (!p) return;
  Bounds b = bounds();
  // Content without extent on either axis, such as an empty view, has no range to scroll through.
  if (b.min().x == b.max().x || b.min().y == b.max().y) return;
  Vector4 clip = p->finalClipRegion();
  float hx = clip.z * 0.5f - p->clipSoftness.x, hy = clip.w * 0.5f - p->clipSoftness.y;
  // These are the clip centre's positions at the content's edges. For content 0..300 and a region
  // 100 wide without softness, left is 50 and right 250, so x 0.5 puts the centre at 150.
  float left = b.min().x + hx, right = b.max().x - hx, bottom = b.min().y + hy, top = b.max().y - hy;
  float ox = Mathf::LerpUnclamped(left, right, x), oy = Mathf::LerpUnclamped(top, bottom, y);
  Vector3 move;
  if (canMoveHorizontally()) move.x = clip.x - ox;
  if (canMoveVertically()) move.y = clip.y - oy;
  MoveRelative(move);
}

void ScrollView::ResetPosition() { SetDragAmount(0, 0, false); }

void ScrollView::Press(bool pressed) {
  if (pressed) {
    m_pressed = true;
    m_momentum = Vector3::zero();
    m_gliding = false;
    if (SpringPanel* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);
    return;
  }
  if (!m_pressed) return;
  m_pressed = false;
  // Remembered before the flag is cleared, so that onDragFinished fires only after a drag that
  // really started, and with the state already reset.
  const bool wasDragging = m_dragging;
  m_dragging = false;
  if (dragEffect == DragEffect::None) m_momentum = Vector3::zero();
  m_gliding = m_momentum.sqrMagnitude() > 0.0001f;
  const Panel* p = panel();
  // When a glide follows, the bounds are left to LateUpdate, which corrects them once the glide
  // ends.
  if (restrictWithinPanel && p && p->clipping() != PanelClipping::None && !m_gliding)
    RestrictWithinBounds(dragEffect == DragEffect::None);
  if (wasDragging) onDragFinished();
}

void ScrollView::Drag(Vector2 screenDelta) {
  if (!m_pressed || !shouldMove()) return;
  if (!m_dragging) {
    m_dragging = true;
    onDragStarted();
  }
  // The movement in world space, through the touch's camera.
  Vector3 world(screenDelta.x, screenDelta.y, 0);
  const InterfaceTouch* touch = InterfaceCamera::currentTouch();
  const InterfaceCamera* ic = touch ? touch->camera.Get() : nullptr;
  Camera* cam = ic ? ic->camera() : InterfaceCamera::Current();
  if (cam) {
    Vector2 pos = touch ? touch->position : Vector2(cam->pixelRect().center());
    // Both screen points are projected at the content's own depth, so under a perspective camera
    // the content keeps pace with the finger.
    float z = cam->WorldToScreenPoint(transform()->position()).z;
    world = cam->ScreenToWorldPoint({pos.x, pos.y, z}) - cam->ScreenToWorldPoint({pos.x - screenDelta.x, pos.y - screenDelta.y, z});
  }
  const Transform* parent = transform()->parent();
  Vector3 offset = parent ? parent->worldToLocalMatrix().MultiplyVector(world) : world;
  if (movement == ScrollMovement::Horizontal) offset.y = 0;
  else if (movement == ScrollMovement::Vertical) offset.x = 0;
  else if (movement == ScrollMovement::Custom) offset = {offset.x * customMovement.x, offset.y * customMovement.y, 0};
  offset.z = 0;
  MoveRelative(offset);
  // Each drag step adds 0.67 x 0.01 x momentumAmount of the offset: at the default 35, a move of
  // 10 adds about 2.35.
  if (dragEffect != DragEffect::None)
    m_momentum = Vector3::LerpUnclamped(m_momentum, m_momentum + offset * (0.01f * momentumAmount), 0.67f);
  const Panel* p = panel();
  if (restrictWithinPanel && p && p->clipping() != PanelClipping::None && dragEffect != DragEffect::MomentumAndSpring)
    RestrictWithinBounds(true);
}

void ScrollView::LateUpdate() {
  if (m_pressed || !m_gliding) return;
  const float dt = Time::unscaledDeltaTime();
  // The glide slows down to a stop; then the content is put back in bounds.
  Vector3 step = m_momentum * std::min(1.0f, dt * 9.0f);
  // What is moved is taken out of the momentum, about 18% of it at dt 0.02. The cap at 1 keeps a
  // long frame from overshooting and reversing it.
  m_momentum -= step;
  MoveRelative(step);
  const Panel* p = panel();
  const bool outside = restrictWithinPanel && p && p->clipping() != PanelClipping::None && ConstrainOffset().sqrMagnitude() > 0.1f;
  // Leaving the bounds ends the glide at once, except with MomentumAndSpring, where it runs down
  // first and the spring then brings the content back.
  if (m_momentum.sqrMagnitude() < 0.0001f || (outside && dragEffect != DragEffect::MomentumAndSpring)) {
    m_gliding = false;
    m_momentum = Vector3::zero();
    if (restrictWithinPanel && p && p->clipping() != PanelClipping::None) RestrictWithinBounds(false);
    onStoppedMoving();
  }
}

}  // namespace engine
