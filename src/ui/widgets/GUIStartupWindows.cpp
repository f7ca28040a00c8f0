/*
 * Maps startup requests onto typed window manager calls: a stage title picks its window class by
 * the number of lines, while the other requests have one fixed class. ShowStageTitle and
 * CloseStageTitle switch over the same enum and must agree on the class, or a title would stay
 * open after its close.
 */
#include "ui/widgets/GUIStartupWindows.h"

#include "ui/framework/GUIMgr.h"
#include "ui/stage/arena/GUIWindowArena.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"
#include "ui/stage/title/GUIWindowStageBossName.h"
#include "ui/stage/title/GUIWindowStageName_Line1.h"
#include "ui/stage/title/GUIWindowStageName_Line2.h"
#include "ui/stage/title/GUIWindowStageName_Line3.h"
#include "ui/stage/train/GUIWindowTrainMode.h"

namespace {

GUIMgr* Manager() { return GUIMgr::GetIfSafe(); }

// The lambda owns a copy of the title, so the data stays valid if the manager runs it later than
// this call.
template <class W>
void ShowTitle(const StageTitleArgs& title) {
  if (GUIMgr* ui = Manager()) ui->OpenUI<W>([title](W& w) { w.Begin(title); });
}

template <class W>
void CloseTitle() {
  if (GUIMgr* ui = Manager()) ui->CloseUI<W>(false);
}

}  // namespace

void GUIStartupWindows::ShowStageTitle(const StageTitleArgs& title) {
  switch (title.title) {
    case eStageTitle::OneLine: ShowTitle<GUIWindowStageName_Line1>(title); break;
    case eStageTitle::TwoLines: ShowTitle<GUIWindowStageName_Line2>(title); break;
    case eStageTitle::ThreeLines: ShowTitle<GUIWindowStageName_Line3>(title); break;
    // No title is asked for, so no window is opened.
    case eStageTitle::None: break;
  }
}

// Takes the kind and not a window, so the caller must pass the same kind it showed.
void GUIStartupWindows::CloseStageTitle(eStageTitle title) {
  switch (title) {
    case eStageTitle::OneLine: CloseTitle<GUIWindowStageName_Line1>(); break;
    case eStageTitle::TwoLines: CloseTitle<GUIWindowStageName_Line2>(); break;
    case eStageTitle::ThreeLines: CloseTitle<GUIWindowStageName_Line3>(); break;
    case eStageTitle::None: break;
  }
}

void GUIStartupWindows::ShowBossName(const BossNameArgs& boss) {
  if (GUIMgr* ui = Manager()) ui->OpenUI<GUIWindowStageBossName>([boss](GUIWindowStageBossName& w) { w.Begin(boss); });
}

void GUIStartupWindows::ShowTraining() {
  if (GUIMgr* ui = Manager()) ui->ShowUI<GUIWindowTrainMode>();
}

void GUIStartupWindows::FadeInDailyDungeon() {
  if (GUIMgr* ui = Manager()) ui->FadeUI<GUIWindowDailyDungeon>({});
}

void GUIStartupWindows::FadeInArena() {
  if (GUIMgr* ui = Manager()) ui->FadeUI<GUIWindowArena>({});
}
