/*
 * Sets the wait text and turns the circle a little on every update.
 */
#include "ui/widgets/packetwait/GPacketWaitUi.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void GPacketWaitUi::SetMsg(const std::string& msg) {
  if (m_LabelMessage) m_LabelMessage->SetText(msg);
}

void GPacketWaitUi::onUpdate() {
  GUIWndBase::onUpdate();
  // At 90 degrees per second, a frame of 0.02 seconds turns it by 1.8 degrees.
  if (engine::Sprite* circle = m_Circle.Get())
    circle->transform()->Rotate(engine::Vector3(0, 0, engine::Time::unscaledDeltaTime() * m_Speed));
}
