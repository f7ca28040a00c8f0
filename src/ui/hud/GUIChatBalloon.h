#pragma once
// A chat balloon over a talking player: the line (or an emoticon) laid out by
// the chat's message builder on a background as wide as the text and a margin
// on each side; it lives 5 seconds (a duel balloon until the duel ends), hides
// itself 10 units or more from the own avatar while its timer keeps running,
// and follows its speaker's balloon socket, drawn by that point's depth.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/GTimer.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

class GChatBlock_MessageBuilder;
class GUnit;

class GUIChatBalloon : public GUIWndBase {
 public:
  static constexpr float kVisibleDistance = 10.0f;

  engine::Ref<engine::Sprite> m_BG;
  // The chat's message builder that lays the text out.
  engine::Ref<GChatBlock_MessageBuilder> Label;
  float m_DestroyTime = 5.0f;
  float m_DestroyTimePvp = std::numeric_limits<float>::max();
  int32_t FontOffset = 10;
  BOOST_DESCRIBE_CLASS(GUIChatBalloon, (), (m_BG, Label, m_DestroyTime, m_DestroyTimePvp, FontOffset), (), ())

  GTimer m_Timer;
  engine::Ref<GUnit> m_Target;
  std::vector<engine::Ref<engine::Widget>> m_arrWidget;

  // Lays the text out over the speaker's head; a duel balloon stays until the next line.
  void ShowText(const std::string& text, GUnit* speaker, bool isDuel);
  // Follows the speaker; called after every per-frame update.
  void SetPos();
  bool IsFinish() { return m_Timer.IsFinish(); }
  // Gives the laid-out text back.
  void Dispose();
};
