#pragma once
// What the arena and duel result frames share: a 0.3 s slide-in, the win or
// loss decoration, the end flag IsEnd set when the slide has ended (and at the
// latest when the step time runs out), and the back key, which reports the end
// flag so that the window can ask the main frame to end the result. The
// confirm button stays hidden.

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "ui/framework/GUIWndBase.h"

class GUIBattleResultText : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> WinDeco;
  engine::Ref<engine::GameObject> LoseDeco;
  engine::Ref<engine::GameObject> ConfirmButton;
  BOOST_DESCRIBE_CLASS(GUIBattleResultText, (), (WinDeco, LoseDeco, ConfirmButton), (), ())

  GTimer m_Timer;
  bool IsEnd = false;

  void onUpdate() override;
  void OnEnd() { IsEnd = true; }
  bool OnForceOnEnd() const { return IsEnd; }
  // Win / (win + loss) in percent, truncated; 0 without games.
  static int Rate(int win, int lose);

 protected:
  void ResetUI();
  void SlideIn();
  void ShowDeco(bool isWin, float stepTime);
};
