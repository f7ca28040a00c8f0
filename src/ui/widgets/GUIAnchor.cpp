/*
 * Places the object at an edge, corner or the centre of the interface camera's pixel rectangle,
 * then shifts it by a share of that rectangle's size. The point is worked out in pixels and turned
 * back into a world position.
 */
#include "ui/widgets/GUIAnchor.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"

void GUIAnchor::UpdatePosition() {
  engine::Camera* camera = engine::InterfaceCamera::Current();
  if (!camera) return;
  m_Rect = camera->pixelRect();
  engine::Vector2 p = m_Rect.center();
  switch (Side) {
    case ESide::Right:
    case ESide::TopRight:
    case ESide::BottomRight: p.x = m_Rect.xMax(); break;
    case ESide::BottomLeft:
    case ESide::Left:
    case ESide::TopLeft: p.x = m_Rect.xMin(); break;
    default: break;
  }
  switch (Side) {
    case ESide::TopLeft:
    case ESide::Top:
    case ESide::TopRight: p.y = m_Rect.yMax(); break;
    case ESide::BottomLeft:
    case ESide::Bottom:
    case ESide::BottomRight: p.y = m_Rect.yMin(); break;
    default: break;
  }
  // For the right side of a rectangle from 0 to 1920, an offset of -0.05 gives 1920 - 96 = 1824.
  p.x += m_RelativeOffset.x * m_Rect.width;
  p.y += m_RelativeOffset.y * m_Rect.height;
  if (camera->orthographic) {
    p.x = engine::Mathf::Round(p.x);
    p.y = engine::Mathf::Round(p.y);
  }
  engine::Transform* t = transform();
  // The object's own screen depth is reused, so anchoring keeps its distance from the camera.
  const engine::Vector3 screen = camera->WorldToScreenPoint(t->position());
  const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(p.x, p.y, screen.z));
  if (!(world == t->position())) t->SetPosition(world);
}
