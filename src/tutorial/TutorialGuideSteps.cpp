#include "tutorial/TutorialGuideSteps.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_TutorialScript.h"
#include "tutorial/GUITutorialGuideWindow.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/headup/GUIWndHeadup.h"

namespace {

GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

GUITutorialGuideWindow* GuideWindow() {
  GUIMgr* ui = Windows();
  return ui ? ui->GetUI<GUITutorialGuideWindow>() : nullptr;
}

void FadeBack(float duration) {
  if (GUIMgr* ui = Windows(); ui && ui->IsFade()) ui->FadeIn(duration);
}

void FadeToBlack(float duration) {
  if (GUIMgr* ui = Windows()) ui->FadeOut(duration, static_cast<int32_t>(GUIFadeWindow::eType::BlackIn));
}

using GuideHandler = GUITutorialGuideWindow::OnCallBackFunc::Handler;

}  // namespace

void Tutorial_GuideUIOpen::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  ShowGuideWindow();
  if (m_eActionType == eTutorialActionType::OnlyScript) BlockTouch(m_bReleaseBlock);
  if (!IsClick()) StartNext(_Duration);
}

void Tutorial_GuideUIOpen::ShowGuideWindow() {
  std::string text;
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
  GUIMgr* ui = Windows();
  auto* wnd = ui ? ui->ShowUI<GUITutorialGuideWindow>(ObjectArray{text, m_strUIName, IsClick()}) : nullptr;
  if (wnd && addHandler) wnd->CallBackFunc += GuideHandler::Bind(this, &Tutorial_GuideUIOpen::OnClickButton);
  return wnd != nullptr;
}

void Tutorial_GuideUIOpen::RemoveClickHandler() {
  if (GUITutorialGuideWindow* wnd = GuideWindow())
    wnd->CallBackFunc -= GuideHandler::Bind(this, &Tutorial_GuideUIOpen::OnClickButton);
}

void Tutorial_GuideUIOpen::OnClickButton(const std::string& /*callBackEvent*/, const ObjectArray& /*params*/) {
  RemoveClickHandler();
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
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUITutorialGuideWindow>(false);
}

void Tutorial_FadeUI::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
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
  GHUDMgr::Get()->Hide();
  if (GUIWndHeadup* headups = Windows() ? Windows()->GetUI<GUIWndHeadup>() : nullptr) headups->HeadupActive(false);
  StartNext(_Duration);
}

void Tutorial_ShowHUD::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  GHUDMgr::Get()->Show();
  StartNext(_Duration);
}

void Tutorial_OpenNotificationWindow::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  MoveOn();
}
