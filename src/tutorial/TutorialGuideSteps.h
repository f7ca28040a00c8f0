#pragma once
// The steps that guide the player through the interface: the guide window
// with a line of text and, optionally, a widget to point at or press
// (Tutorial_GuideUIOpen; ClickButton waits for the press, the other kinds for
// _Duration), its close, a screen fade, and hiding and showing the HUD.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "core/ObjectArray.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/eTutorialActionType.h"

class Tutorial_GuideUIOpen : public Tutorial_StateBase {
 public:
  using eTutorialActionType = ::eTutorialActionType;

  void OnStateBegin() override;
  void OnStateEnd() override;
  virtual void ShowGuideWindow();
  // The guide window's close ("NextSequence"): on 0.2 s later.
  virtual void OnClickButton(const std::string& callBackEvent, const ObjectArray& params);

  eTutorialActionType m_eActionType = eTutorialActionType::OnlyScript;
  std::string m_strUIName;
  bool m_bReleaseBlock = false;
  int32_t m_GuideStringID = 0;

  BOOST_DESCRIBE_CLASS(Tutorial_GuideUIOpen, (Tutorial_StateBase),
                       (m_eActionType, m_strUIName, m_bReleaseBlock, m_GuideStringID), (), ())

 protected:
  bool IsClick() const { return m_eActionType == eTutorialActionType::ClickButton; }
  // Opens the guide window with the text, the widget name and the click mode;
  // false when no window could be shown.
  bool OpenGuide(const std::string& text, bool addHandler);
};

class Tutorial_GuideUIClose : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;
  BOOST_DESCRIBE_CLASS(Tutorial_GuideUIClose, (Tutorial_StateBase), (), (), ())
};

class Tutorial_FadeUI : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;

  bool m_FadeIn = true;
  bool m_FadeOut = true;
  float m_FadeOutDuration = 1.0f;

  BOOST_DESCRIBE_CLASS(Tutorial_FadeUI, (Tutorial_StateBase), (m_FadeIn, m_FadeOut, m_FadeOutDuration), (), ())
};

class Tutorial_HideHUD : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  BOOST_DESCRIBE_CLASS(Tutorial_HideHUD, (Tutorial_StateBase), (), (), ())
};

class Tutorial_ShowHUD : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  BOOST_DESCRIBE_CLASS(Tutorial_ShowHUD, (Tutorial_StateBase), (), (), ())
};

class Tutorial_OpenNotificationWindow : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override { BlockTouch(true); }
  BOOST_DESCRIBE_CLASS(Tutorial_OpenNotificationWindow, (Tutorial_StateBase), (), (), ())
};
