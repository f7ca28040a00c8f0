/*
 * Raises a head marker from zero to a height set by SetValue. IsEndAnimation does the moving, so
 * it is meant to be called once per frame.
 */
#include "ui/widgets/graph/GUIGraphItem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
void Place(const engine::Ref<engine::GameObject>& marker, const engine::Vector3& at) {
  if (engine::GameObject* go = marker.Get()) go->transform()->SetLocalPosition(at);
}
}  // namespace

void GUIGraphItem::SetValue(float percent, float _fDuration) {
  Place(m_Bottom, {0, 0, 0});
  Place(m_Top, {0, 0, 0});
  m_fDuration = _fDuration;
  // With MaxHeight 200, 75 percent over 1.5 seconds gives a goal of 150 and a rate of 100 per
  // second.
  m_fMax = MaxHeight * percent / 100.0f;
  m_fValuePerSec = _fDuration > 0 ? m_fMax / _fDuration : 0.0f;
  m_fCurValue = 0;
}

bool GUIGraphItem::IsEndAnimation() {
  // A rate of 0 comes from 0 percent or from a duration not above 0; the bar then counts as
  // arrived.
  if (m_fValuePerSec == 0) {
    Place(m_Bottom, {0, 0, 0});
    Place(m_Top, {0, 0, 0});
    return true;
  }
  engine::GameObject* top = m_Top.Get();
  if (!top || top->transform()->localPosition().y >= m_fMax) return true;
  const engine::GameObject* bottom = m_Bottom.Get();
  const float foot = bottom ? bottom->transform()->localPosition().y : 0.0f;
  m_fCurValue = std::min(m_fMax, m_fCurValue + foot + m_fValuePerSec * engine::Time::deltaTime());
  top->transform()->SetLocalPosition({0, m_fCurValue, 0});
  return false;
}
