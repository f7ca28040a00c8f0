/*
 * Switches the option tabs through SelectPage, which walks pages and buttons as two parallel
 * arrays. Creation starts on the display page, while onShow picks no page of its own.
 */
#include "ui/lobby/options/GUIGameOption.h"

#include "core/GUtil_Prefs.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/options/GUIGameDisplay.h"
#include "ui/lobby/GUIGameInfo.h"
#include "ui/lobby/options/GUIGameLanguage.h"
#include "ui/lobby/options/GUIGameOptionWindow.h"
#include "ui/lobby/options/GUIGamePlay.h"
#include "ui/widgets/button/GUIMainOptionBtn.h"

void GUIGameOption::onCreate() {
  GUIWndBase::onCreate();
  OnDisplayBtn();
}

void GUIGameOption::onShow(const ObjectArray& Param) { GUIWndBase::onShow(Param); }

void GUIGameOption::SelectPage(int index) {
  // One index picks both a page and its button, so the two arrays must keep the same order; a null
  // entry is skipped without stopping the rest.
  GUIWndBase* pages[] = {DisplayWnd.Get(), PlayWnd.Get(), LanguageWnd.Get(), InfoWnd.Get()};
  GUIMainOptionBtn* buttons[] = {DisplayBtn.Get(), PlayBtn.Get(), LanguageBtn.Get(), InfoBtn.Get()};
  for (int i = 0; i < 4; ++i) {
    if (pages[i]) pages[i]->gameObject()->SetActive(i == index);
    if (buttons[i]) i == index ? buttons[i]->OnBtn() : buttons[i]->OffBtn();
  }
}

void GUIGameOption::OnDisplayBtn() { SelectPage(0); }
// No index from 0 to 3 equals -1, so the loop takes the hiding branch for all four.
void GUIGameOption::OnSoundBtn() { SelectPage(-1); }
void GUIGameOption::OnPlayBtn() { SelectPage(1); }
void GUIGameOption::OnLanguageBtn() { GCUtil::InvalidContentMessage(); }
void GUIGameOption::OnInfoBtn() { SelectPage(3); }

void GUIGameOption::OnClose() {
  GUtil_Prefs::Save();
  if (GUIMgr* windows = GUIMgr::Get()) windows->CloseUI<GUIGameOptionWindow>(false);
}
