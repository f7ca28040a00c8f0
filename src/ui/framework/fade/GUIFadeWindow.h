#pragma once
// The fade window: a top-most, modal, static window holding one full-screen
// sprite that it fades in or out in black or white.
//
// Opened with Begin (type, fade-in time, ...): types 0..3 cover or uncover
// the screen (with the end flag the window closes when its fade ends; without
// it the cover stays until FadeOut(time)); the window-showing types
// (UIShowBlack, UIShowWhite) raise ShowEvent once the screen is covered, wait
// until the window it returned has run its show hook and then uncover; a
// 10-second real-time guard uncovers in any case. A fade of type None (or of
// an unknown type, or a show without a Begin) warns and closes at once.
//   None -> FadeIn -> (Stay) -> FadeOut -> closed, None
// A show while showing restarts from the new parameters. While shown the
// window holds one pause of the notice popup queue under its own name, given
// back when it closes.

#include <cstdint>
#include <functional>

#include "engine/Delegate.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

namespace engine {
class Sprite;
}

class GUIFadeWindow : public GUIWindow {
 public:
  enum class eType : int32_t { BlackIn = 0, BlackOut = 1, WhiteIn = 2, WhiteOut = 3, UIShowBlack = 4, UIShowWhite = 5, None = 6 };
  enum class eState : int32_t { None = 0, FadeIn = 1, Stay = 2, FadeOut = 3 };
  template <class T>
  using CallBack = std::function<T(const ObjectArray& Params)>;

  static constexpr float AUTO_TIME = 10.0f;
  static constexpr float WARNING_TIME = 3.0f;

  eState State() const { return m_State; }
  bool IsSafe() const { return m_IsSafe; }
  void SetIsSafe(bool safe) { m_IsSafe = safe; }
  bool IsCanFadeIn() const { return m_State == eState::None; }
  // The multicast show event: every callback runs, the last one's window counts.
  void AddShowEvent(CallBack<GUIWindowBase*> callback);
  void ClearShowEvent() { m_ShowEvent.clear(); }
  // Keeps a list that holds at least one element; otherwise the earlier one.
  void AddParams(const ObjectArray& Params);

  // The typed shows. A fade of `type` in over `intime`; for types 0..3 the end
  // flag says whether the window closes when the fade ends. A window-showing
  // type ignores the flag and holds and uncovers over the default times.
  void Begin(eType type, float intime, bool isCallEnd = true);
  // The same with the hold (`staytime`) and uncover (`outtime`) of a
  // window-showing fade; for types 0..3 these do not count and the fade closes
  // the window when it ends.
  void Begin(eType type, float intime, float staytime, float outtime);

  void FadeIn(eType type, float intime, bool isCallEnd);
  void FadeOut();
  void FadeOut(float time);
  bool TryFadeOut(GUIWindowBase* wnd);
  void StartFadeOut();
  void CloseMyWindow();
  void CloseFadeOut();
  void Reset();

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onUpdate() override;
  bool onBack() override;

  // The window opened behind a window-showing fade, and the fade's times.
  GUIWindowBase* ShownWindow() const { return m_Window.Get(); }
  eType Type() const { return m_Type; }
  bool HoldsNoticePause() const { return m_bNoticePaused; }

  // Where the fade's pause of the notice pop-ups goes, under the requester's
  // name: the notices bind it at start-up (RegisterWidgetHooks); it returns
  // whether a notice queue took the pause. Unbound, nothing is paused.
  using NoticePause = bool (*)(const std::string& requester, bool pause);
  static void BindNoticePause(NoticePause pause);

 private:
  void SetNoticePause(bool pause);
  // The show's common start: the notice pause, the base show and a reset.
  void StartShow();
  static bool ShowsWindow(eType type) { return type == eType::UIShowBlack || type == eType::UIShowWhite; }

  eState m_State = eState::None;
  engine::Ref<GUIWindowBase> m_Window;
  GUITweenAlphaCtrl m_Alpha;
  engine::Ref<engine::Sprite> m_Spr;
  eType m_Type = eType::None;
  float m_FadeIn = 0.2f;
  float m_FadeStay = 1.0f;
  float m_FadeOut = 0.2f;
  ObjectArray m_Params;
  float m_StartTime = 0;
  std::vector<CallBack<GUIWindowBase*>> m_ShowEvent;
  bool m_IsSafe = true;
  bool m_bNoticePaused = false;
};
