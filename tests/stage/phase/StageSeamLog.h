#pragma once
// The windows the phase steps ask for, bound as recorders: each request of
// the stage's window interface is logged as "Windows.Method(window,args)".

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/Math.h"
#include "masterdata/tables/DBC_Npc.h"
#include "stage/GStageWindows.h"
#include "stage/StageWindowsRelay.h"
#include "ui/bind/GUIStartupWindows.h"

namespace stagetest {

inline std::string Num(float v) {
  std::string s = std::to_string(v);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

struct SeamLog {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

// Start-up's windows with the stage's titles and the content windows left out
// (the loading page and the HUD are the real ones).
struct StartupWindowsRecorder : GUIStartupWindows {
  void ShowStageTitle(const StageTitleArgs&) override {}
  void CloseStageTitle(eStageTitle) override {}
  void ShowTraining() override {}
  void FadeInDailyDungeon() override {}
  void FadeInArena() override {}
};

// The stage's window requests, logged as the window calls they stand for;
// each is then handed on to `next` (the real windows), when there is one. The
// screen's, the HUD's and the info book's requests go to the interface's own
// windows unlogged.
struct StageWindowsRecorder : stagetest::StageWindowsRelay {
  explicit StageWindowsRecorder(SeamLog& l, std::shared_ptr<GStageWindows> n = nullptr)
      : log(l), next(n ? std::move(n) : std::make_shared<GStageWindows>()) {}
  SeamLog& log;
  std::shared_ptr<GStageWindows> next;
  void Add(const char* verb, const char* window, std::initializer_list<int32_t> args = {}) {
    std::string line = std::string("Windows.") + verb + "(" + window;
    for (int32_t a : args) {
      line += ',';
      line += std::to_string(a);
    }
    line += ')';
    log.Add(std::move(line));
  }
  void ShowRaidPhase(const RaidPhaseArgs& a) override {
    Add("Show", "GUIRaidPhaseWindow", {a.raidId, a.phase});
    next->ShowRaidPhase(a);
  }
  void CloseRaidPhase() override {
    Add("Close", "GUIRaidPhaseWindow");
    next->CloseRaidPhase();
  }
  void ShowBattleDialog(int32_t id) override {
    Add("Show", "GUIHUD_BattleDialogWindow", {id});
    next->ShowBattleDialog(id);
  }
  void CloseBattleDialog() override {
    Add("Close", "GUIHUD_BattleDialogWindow");
    next->CloseBattleDialog();
  }
  void LoadBattleDialog() override {
    Add("Load", "GUIHUD_BattleDialogWindow");
    next->LoadBattleDialog();
  }
  // The boss name the boss steps' task asks for, as its window's line.
  void ShowBossName(const BossNameArgs& boss) override {
    Add("Show", "GUIWindowStageBossName", {boss.bossId});
    next->ShowBossName(boss);
  }
  void CloseBossName() override {
    Add("Close", "GUIWindowStageBossName");
    next->CloseBossName();
  }
  void LoadBossName() override {
    Add("Load", "GUIWindowStageBossName");
    next->LoadBossName();
  }
};

// Binds every recorder above to `log` until the ledger's next reset.
inline void BindRecorders(SeamLog& log) {
  GStartupWindows::Bind(std::make_shared<StartupWindowsRecorder>());
  GStageWindows::Bind(std::make_shared<StageWindowsRecorder>(log));
}

}  // namespace stagetest
