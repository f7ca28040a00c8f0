#pragma once
// The part of the network-wait window: the name of the op code awaited and a
// circle turning at m_Speed degrees per second of real time (it keeps turning
// while the game's time scale is 0).

#include <boost/describe/class.hpp>

#include <string>

#include "ui/framework/GUIWndBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GPacketWaitUi : public GUIWndBase {
 public:
  engine::Ref<engine::Label> m_LabelMessage;
  engine::Ref<engine::Sprite> m_Circle;
  float m_Speed = 90.0f;
  BOOST_DESCRIBE_CLASS(GPacketWaitUi, (), (m_LabelMessage, m_Circle, m_Speed), (), ())

  void onUpdate() override;
  void SetMsg(const std::string& msg);
};
