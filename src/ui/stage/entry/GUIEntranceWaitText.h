#pragma once
// A timed text with a number on game time: the number is the seconds left
// rounded up (a 5 s timer shows 5 during its first second and 1 during its
// last), pulsing each time it changes; one pending text change turns the
// number red, changes the text and runs its action when the shown number
// becomes its change time; the end action runs once when the timer runs out.

#include <functional>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "engine/Component.h"
#include "engine/widgets/TweenAlpha.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIEntranceWaitText : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  struct GEntranceSubTask {
    int ChangeTime = 0;
    std::string ChangeText;
    Action m_SubAct;
  };

  engine::Ref<GUIKavraFont> MainText;
  engine::Ref<GUIKavraFont> NumText_White;
  engine::Ref<GUIKavraFont> NumText_Red;
  engine::Ref<engine::TweenAlpha> m_NumTextTweenAlpha_White;
  engine::Ref<engine::TweenAlpha> m_NumTextTweenAlpha_Red;
  BOOST_DESCRIBE_CLASS(GUIEntranceWaitText, (),
                       (MainText, NumText_White, NumText_Red, m_NumTextTweenAlpha_White, m_NumTextTweenAlpha_Red), (),
                       ())

  Action m_Act;
  std::optional<GEntranceSubTask> m_SubTask;
  GTimer m_Timer;
  bool m_SetTimeLabel = true;

  void Init(int startTime, const std::string& text);
  void BeginOnlyTimer(int duration, Action act);
  void Begin(int duration, const std::string& text, Action act);
  void SubStringChange(int changeTime, const std::string& changeText, Action subAct);
  void ResetUI();
  void SetInitNumLabel(const std::string& value);
  void Update() override;

 private:
  void NumTextTweenBegin();
};
