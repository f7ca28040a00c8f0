#pragma once
// The chapter title played when a quest that closes a chapter is rewarded:
// the field's picture fades in (1 s), then the chapter number (0.4 s) and,
// 0.3 s later, the chapter name (0.4 s); 3 s after the fade-in the screen
// burns away through the dissolve pattern (global shader values the shaders
// read), and 1.5 s later the window closes. The window is shown with one
// parameter, the quest's row; with any other count the part logs and shows
// nothing. Closing at any time ends the timed steps and resets the global
// values, so no burn outlives the title.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

class DBC_Quest;

namespace engine {
class TextureWidget;
class Widget;
}  // namespace engine
class GUIFx;
class GUIKavraFont;

class GUIQuest_Chapter : public GUIWndBase {
 public:
  static constexpr const char* kKeyword = "SCREEN_TRANSITION";
  static constexpr const char* kTime = "_ScreenTransitionTime";
  static constexpr const char* kTexture = "_TransitionTex";
  static constexpr float kNoBurn = -5.0f;

  engine::Ref<GUIKavraFont> m_Chapter;
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<engine::TextureWidget> m_BG;
  engine::Ref<engine::Widget> m_FrontWidget;
  GUITweenAlphaCtrl m_Alpha;
  GUITweenAlphaCtrl m_AlphaChapter;
  GUITweenAlphaCtrl m_AlphaTitle;
  std::shared_ptr<GUIFx> m_Fx;
  engine::Coroutine m_MainCoroutine;
  engine::Coroutine m_SubCoroutine;
  engine::Ref<engine::GameObject> m_TitleObj;
  engine::Ref<engine::GameObject> m_ChapterObj;
  float m_WindowFadeInTime = 1.0f;
  float m_WindowStayTime = 3.0f;
  float m_WindowFadeOutTime = 1.5f;
  float m_ChapterFadeTime = 0.4f;
  float m_TitleWaitFadeTime = 0.3f;
  float m_TitleFadeTime = 0.4f;
  std::string m_Path = "UI/Textures/BurnTransition";
  BOOST_DESCRIBE_CLASS(GUIQuest_Chapter, (),
                       (m_Chapter, m_Title, m_BG, m_FrontWidget, m_TitleObj, m_ChapterObj, m_WindowFadeInTime,
                        m_WindowStayTime, m_WindowFadeOutTime, m_ChapterFadeTime, m_TitleWaitFadeTime,
                        m_TitleFadeTime, m_Path),
                       (), ())

  void onInitialize() override;
  // The quest whose chapter the next show plays (one show; without it the
  // show only warns).
  void SetQuest(const DBC_Quest* quest) { m_Quest = quest; }
  void onShow(const ObjectArray& param) override;
  void onClose() override;

  void HideTitle();
  void CloseFadeOut();
  // Opens the screen-capture burn after the stay time, then closes the title.
  engine::Routine CallRenderTexture();

  // Turns the burn off (the keyword, the start time and the pattern).
  static void ResetTransition();

 private:
  engine::Routine MainChain();
  engine::Routine TitleStep();
  void StopSteps();
  void RemoveFx();

  const DBC_Quest* m_Quest = nullptr;
};
