#pragma once
// The common base of the card result screens. A show pauses the music, plays
// the result sound, flashes the background, opens the top front effect
// window, adds a front flash after 2 s, fades the result pop-up in after
// 0.5 s and allows leaving with the back key 3.5 s after the show (again at
// every show: a recycled screen waits anew). Closing undoes all of it.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

namespace engine {
class AudioSource;
}
class GUIFx;

class GUIResult_Window : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  std::vector<engine::Ref<GUIKavraFont>> m_SubTitles;
  engine::Ref<GUIKavraFont> m_Explain;
  std::vector<int> m_ResCards;
  std::vector<int> m_ResItems;
  engine::Ref<engine::Widget> m_BGWidget;
  engine::Ref<engine::Widget> m_FrontWidget;
  std::shared_ptr<GUIFx> m_FxBG;
  std::shared_ptr<GUIFx> m_FxFront;
  engine::Coroutine m_CoroutineFx;
  engine::Ref<engine::AudioSource> m_SoundFx;
  engine::Ref<engine::GameObject> m_ResPopUp;
  engine::Coroutine m_CoroutinePopup;
  GUITweenAlphaCtrl m_AlphaCtrl;
  float m_CanBackWaitTime = 3.0f;
  BOOST_DESCRIBE_CLASS(GUIResult_Window, (),
                       (m_Title, m_SubTitles, m_Explain, m_BGWidget, m_FrontWidget, m_ResPopUp, m_CanBackWaitTime), (),
                       ())

  bool m_CanBack = false;
  int ResCount = 0;

  bool CanBack() const { return m_CanBack; }

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  virtual void On_Back() { CloseWindow(false); }
  void On_DataChange() {}
  virtual bool SetTitle(const std::string& context);
  virtual bool SetSubTitle(const std::string& context, int idx);
  virtual bool SetExplain(const std::string& context);
  virtual bool SetActiveFx(bool /*isActive*/) { return true; }
  virtual bool TitleAct() { return true; }
  virtual bool SubTitleAct() { return true; }
  virtual bool IconAct() { return true; }
  virtual bool ExplainAct() { return true; }

  // Waits 0.5 s, fades the pop-up in over `time` seconds, then allows leaving
  // after m_CanBackWaitTime.
  engine::Routine CallPopUp(float time);

 private:
  engine::Routine CallFront();
  engine::Routine CallPopUp2();
  // Removes the flashes and stops the timed steps of the last show.
  void EndShowEffects();
};
