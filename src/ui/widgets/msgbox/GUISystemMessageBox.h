#pragma once
// The passing system message: one line of text in a band that shows for a
// number of seconds (game time) and then closes its window without destroying
// it. A new message replaces the one on show and restarts the band's fade and
// the timer; messages are not queued.

#include <boost/describe/class.hpp>

#include <string>

#include "core/GTimer.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;
namespace engine {
class Sprite;
class TweenAlpha;
}  // namespace engine

struct GSystemMessage {
  std::string Text;
  int ShowTime = 0;  // seconds
};

class GUISystemMessageBox : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> BasicBG;
  engine::Ref<GUIKavraFont> label;
  engine::Ref<engine::TweenAlpha> tween;
  engine::Ref<engine::GameObject> Sprite_TopLine;
  engine::Ref<engine::GameObject> Sprite_BotLine;
  engine::Ref<engine::Sprite> Sprite_BG;
  BOOST_DESCRIBE_CLASS(GUISystemMessageBox, (),
                       (BasicBG, label, tween, Sprite_TopLine, Sprite_BotLine, Sprite_BG), (), ())

  GTimer m_Timer;

  void ShowMsg(const std::string& msg, int showTime);
  void ShowMsg(const GSystemMessage& message);
  void ResetUI();
  void End();
  void Update() override;
};
