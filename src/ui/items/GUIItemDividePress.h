#pragma once
// Press-and-hold on the minus or plus button of the quantity popup: a tap is one
// step (at the release); a held button steps 0.5 s after the press, then after
// 0.4, 0.3, 0.2 and 0.1 s more, and from then on every 0.05 s (at most one step
// a frame), and its release adds one more. A drag end drops the hold without a
// step. Times are the game clock's (engine::Time::time()).

#include <boost/describe/class.hpp>

#include <functional>

#include "ui/framework/GUIWndBase.h"

class GUIItemDividePress : public GUIWndBase {
 public:
  static constexpr float kFirstInterval = 0.5f;
  static constexpr float kIntervalDrop = 0.1f;
  static constexpr float kLeastInterval = 0.05f;

  engine::Ref<engine::GameObject> MinusBtn;
  engine::Ref<engine::GameObject> PlusBtn;
  BOOST_DESCRIBE_CLASS(GUIItemDividePress, (), (MinusBtn, PlusBtn), (), ())

  std::function<void()> MinusAct;
  std::function<void()> PlusAct;
  bool m_Plus = false;
  bool m_Minus = false;
  float ClickStartTime = 0;
  float ActInterval = kFirstInterval;

  void SetEvent(std::function<void()> PlusEvt, std::function<void()> MinusEvt);
  // Both held flags cleared, the interval back to 0.5 s.
  void Initialize();

  void onUpdate() override;
  bool onPress(engine::GameObject* go, bool bPress) override;
  bool onDragEnd(engine::GameObject* go) override;
};
