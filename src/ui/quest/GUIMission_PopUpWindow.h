#pragma once
// The claim toast: shown by the open-field interface with [count] while
// missions can be claimed, its notice slides in (1 s), rests, and 3 s after the
// start slides back (1 s); the window stays open, its notice at the start
// place, until something closes it. A new show restarts the slide; close and
// destruction put the notice back at rest, hidden. Its button closes it and
// opens the mission menu. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;

class GUIMission_PopUpWindow : public GUIWindow {
 public:
  void onCreate() override;
  // Shows the toast with the count of missions that can be claimed.
  void Begin(int32_t count);
  bool onBack() override;
};

class GUIMission_Popup : public GUIWndBase {
 public:
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kRestSeconds = 3.0f;

  engine::Ref<engine::GameObject> m_TargetDummy;
  engine::Ref<engine::GameObject> m_StartDummy;
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_Subscript;
  engine::Ref<engine::GameObject> m_PopUp;
  BOOST_DESCRIBE_CLASS(GUIMission_Popup, (), (m_TargetDummy, m_StartDummy, m_Title, m_Subscript, m_PopUp), (), ())

  int32_t Count() const { return m_Count; }

  void onInitialize() override;
  // Restarts the slide with the count of missions that can be claimed.
  void ShowCount(int32_t count);
  void onClose() override;
  void onDestory() override;
  void OnShowMissionWindow();

 private:
  engine::Routine SlideBack();
  void Rest();
  // The notice's local x to `x` in a second.
  void Slide(float x);
  float DummyX(const engine::Ref<engine::GameObject>& dummy) const;

  engine::Coroutine m_Routine;
  int32_t m_Count = 0;
};
