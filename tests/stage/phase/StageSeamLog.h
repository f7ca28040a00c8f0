#pragma once
// The windows the phase steps open by class name, bound as one recorder:
// each call is logged as "Windows.Method(args)".

#include <string>
#include <vector>

#include "core/GSeams.h"
#include "engine/Math.h"
#include "masterdata/tables/DBC_Npc.h"
#include "startup/GStartupWindows.h"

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

struct WindowsRecorder : GWindowSeam {
  explicit WindowsRecorder(SeamLog& l) : log(l) {}
  SeamLog& log;
  void ShowWindow(std::string_view w, const ObjectArray& params) override {
    std::string line = "Windows.Show(" + std::string(w);
    for (const std::any& p : params)
      if (const int32_t* i = std::any_cast<int32_t>(&p)) line += "," + std::to_string(*i);
    log.Add(line + ")");
  }
  void CloseWindow(std::string_view w) override { log.Add("Windows.Close(" + std::string(w) + ")"); }
  void LoadWindow(std::string_view w) override { log.Add("Windows.Load(" + std::string(w) + ")"); }
};

// The boss name the boss steps' task asks start-up's windows for, as its window's line.
struct StartupWindowsRecorder : GStartupWindows {
  explicit StartupWindowsRecorder(SeamLog& l) : log(l) {}
  SeamLog& log;
  void ShowBossName(const BossNameArgs& boss) override {
    log.Add("Windows.Show(GUIWindowStageBossName," + std::to_string(boss.bossId) + ")");
  }
};


// Binds every recorder above to `log` until the ledger's next reset.
inline void BindRecorders(SeamLog& log) {
  GSeams::Bind(std::static_pointer_cast<GWindowSeam>(std::make_shared<WindowsRecorder>(log)));
  GStartupWindows::Bind(std::make_shared<StartupWindowsRecorder>(log));
}

}  // namespace stagetest
