#pragma once
// The quest banners of the open-field HUD. The start or end banner shows a
// quest's name with its start or end line: it fades in over 1 s, holds, and
// 3.5 s after it was shown fades out over 3.5 s, so it is fully visible from
// 1 s to 3.5 s and gone after 7 s. Hiding (or the banner's object going
// inactive) ends it at once. A banner shown while another is on screen does
// not cancel the earlier one's pending fade-out.
// The title notice shows a title with its effect, fading out over 2 s, and
// removes both after 2.1 s.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

namespace engine {
class Widget;
}
class GUIFx;
class GUIKavraFont;

class GUIQuest_Title : public GUIWndBase {
 public:
  std::string m_FxStartBG;
  std::string m_FxStartFront;
  std::string m_FxEndBG;
  std::string m_FxEndFront;
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_TitleSub;
  engine::Ref<engine::Widget> m_BG;
  std::shared_ptr<GUIFx> m_Fx;
  std::shared_ptr<GUIFx> m_FxBG;
  GUITweenAlphaCtrl m_AlphaCtrl;
  engine::Ref<engine::GameObject> m_Start;
  engine::Ref<engine::GameObject> m_End;
  float m_FadeInTime = 1.0f;
  float m_HoldTime = 2.5f;
  float m_FadeOutTime = 3.5f;
  engine::Coroutine m_CoroutineBegin;
  BOOST_DESCRIBE_CLASS(GUIQuest_Title, (),
                       (m_FxStartBG, m_FxStartFront, m_FxEndBG, m_FxEndFront, m_Title, m_TitleSub, m_BG, m_Start,
                        m_End, m_FadeInTime, m_HoldTime, m_FadeOutTime),
                       (), ())

  void OnDisable() override;

  using GUIWndBase::UpdateData;
  void UpdateData(const std::string& text, bool isStart);
  void HideTitle();
  void ForciblyEnd() { HideTitle(); }

 private:
  engine::Routine FadeOutStep();
  void StopStep();
};

class GUINoticeBase : public engine::Behaviour {
 public:
  static constexpr float kFadeTime = 2.0f;
  static constexpr float kShowTime = 2.1f;

  engine::Ref<GUIKavraFont> m_Title;
  std::shared_ptr<GUIFx> m_Fx;
  GUITweenAlphaCtrl m_AlphaCtrl;
  BOOST_DESCRIBE_CLASS(GUINoticeBase, (), (m_Title), (), ())

  void Awake() override;
  void Show(const std::string& title);

 private:
  engine::Routine HideLater();
  engine::Coroutine m_Hide;
};
