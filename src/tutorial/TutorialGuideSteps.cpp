/*
 * Carries out the interface steps through two window services, one for the tutorial guide and one
 * for the stage screen. The usual path is to act in OnStateBegin and schedule the next step after
 * _Duration, while a guide in click mode waits for its window's callback. Some effects are
 * deliberately left to OnStateEnd, so they happen as the step is left.
 */
#include "tutorial/TutorialGuideSteps.h"

#include <functional>

#include "core/GLog.h"
#include "masterdata/tables/DBC_TutorialScript.h"
#include "stage/GStageWindows.h"
#include "tutorial/GTutorialWindows.h"

namespace {

GStageWindows& Screen() { return GStageWindows::Get(); }

void FadeBack(float duration) { Screen().FadeScreenIn(duration); }

void FadeToBlack(float duration) { Screen().FadeScreenOut(duration); }

}  // namespace

void Tutorial_GuideUIOpen::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  ShowGuideWindow();
  if (m_eActionType == eTutorialActionType::OnlyScript) BlockTouch(m_bReleaseBlock);
  if (!IsClick()) StartNext(_Duration);
}

void Tutorial_GuideUIOpen::ShowGuideWindow() {
  std::string text;
  // An id of 0 means no text and still opens the window, for instance just to point at a widget.
  // An unknown non-zero id is logged and the step goes on without a window.
  if (const DBC_TutorialScript* row = DBC_TutorialScript::GetById(m_GuideStringID)) {
    text = row->Script();
  } else if (m_GuideStringID != 0) {
    GLog::LogUIWarnning("Script Not Found TutorialScriptTable:Index({0})", m_GuideStringID);
    StartNext(_Duration);
    return;
  }
  OpenGuide(text, true);
}

bool Tutorial_GuideUIOpen::OpenGuide(const std::string& text, bool addHandler) {
  std::function<void()> onClosed;
  if (addHandler) {
    // The window may outlive the step, so the callback holds a Ref and does nothing once the step
    // is gone.
    engine::Ref<Tutorial_GuideUIOpen> self(this);
    onClosed = [self] {
      if (Tutorial_GuideUIOpen* step = self.Get()) step->OnClickButton("NextSequence", ObjectArray{});
    };
  }
  return GTutorialWindows::Get().ShowTutorialGuide({text, m_strUIName, IsClick()}, std::move(onClosed));
}

void Tutorial_GuideUIOpen::OnClickButton(const std::string& /*callBackEvent*/, const ObjectArray& /*params*/) {
  StartNext(0.2f);
}

void Tutorial_GuideUIOpen::OnStateEnd() {
  if (m_eActionType == eTutorialActionType::OnlyScript) BlockTouch(true);
}

void Tutorial_GuideUIClose::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  StartNext(_Duration);
}

void Tutorial_GuideUIClose::OnStateEnd() {
  // Closed at the end and not at the beginning, so the guide stays up for _Duration.
  GTutorialWindows::Get().CloseTutorialGuide();
}

void Tutorial_FadeUI::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  // With both flags set, the default, the screen darkens now and comes back in OnStateEnd, 1 s
  // each way, as one duration serves both directions. With m_FadeIn alone the fade back runs here;
  // with m_FadeOut alone the screen stays dark.
  if (m_FadeOut)
    FadeToBlack(m_FadeOutDuration);
  else if (m_FadeIn)
    FadeBack(m_FadeOutDuration);
  StartNext(_Duration);
}

void Tutorial_FadeUI::OnStateEnd() {
  if (m_FadeIn && m_FadeOut) FadeBack(m_FadeOutDuration);
}

void Tutorial_HideHUD::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  Screen().HideHud();
  Screen().HideHeadups();
  StartNext(_Duration);
}

void Tutorial_ShowHUD::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  Screen().ShowHud();
  StartNext(_Duration);
}

void Tutorial_OpenNotificationWindow::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  MoveOn();
}
