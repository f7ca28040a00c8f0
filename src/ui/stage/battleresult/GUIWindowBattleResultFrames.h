#pragma once
// The shells of the result frames: one window class per frame, each with its
// own template, opened by the frame's task of the result chain (Begin: the
// record, when there is one, and the step time) and closed, never destroyed,
// by the task or by the end of the result. Each takes the back key.

#include <optional>

#include "net/protocol/records/StageMessages.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/stage/battleresult/GResultRewardInfo.h"

// Layer, modality and black panel of a frame's shell; the shells never cover
// the windows below them.
class GUIBattleResultFrameWindow : public GUIWindow {
 public:
  void onCreate() override;

 protected:
  GUIBattleResultFrameWindow(const char* prefab, eZLayer layer, bool modal, bool blackPanel)
      : m_Prefab(prefab), m_Layer(layer), m_Modal(modal), m_BlackPanel(blackPanel) {}

 private:
  const char* m_Prefab;
  eZLayer m_Layer;
  bool m_Modal;
  bool m_BlackPanel;
};

class GUIWindowBattleResultNormal : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_Normal";
  GUIWindowBattleResultNormal() : GUIBattleResultFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  void Begin(std::optional<NDGameResult> record, float stepTime);
  bool onBack() override;
};

class GUIWindowBattleResultLevelUp : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_LevelUp";
  GUIWindowBattleResultLevelUp() : GUIBattleResultFrameWindow(kTemplate, eZLayer::eTop, true, false) {}
  void Begin(float stepTime);
  bool onBack() override;
};

class GUIWindowBattleResultReward : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_Reward";
  GUIWindowBattleResultReward() : GUIBattleResultFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  void Begin(std::optional<GResultRewardInfo> record, float stepTime);
  bool onBack() override;
};

class GUIWindowBattleResultRaid : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_Raid";
  GUIWindowBattleResultRaid() : GUIBattleResultFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  void Begin(std::optional<NDRaidResult> record, float stepTime);
  bool onBack() override;
};

class GUIWindowBattleResultTrain : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_Train";
  GUIWindowBattleResultTrain() : GUIBattleResultFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  void Begin(std::optional<NDTrainResult> record, float stepTime);
  bool onBack() override;
};

class GUIWindowBattleResultWeekDay : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_DailyDungeon";
  GUIWindowBattleResultWeekDay() : GUIBattleResultFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  void Begin(std::optional<NDWeekDayResult> record, float stepTime);
  bool onBack() override;
};

class GUIWindowBattleResultPvp : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_PvP";
  GUIWindowBattleResultPvp() : GUIBattleResultFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  void Begin(std::optional<NDPvpResult> record, float stepTime);
  bool onBack() override;
};

class GUIWindowBattleResultPve : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_PvE";
  GUIWindowBattleResultPve() : GUIBattleResultFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  void Begin(std::optional<NDArenaResult> record, float stepTime);
  bool onBack() override;
};

class GUIWindowBattleResultPve_LeagueChange : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_PvE_LeagueChange";
  GUIWindowBattleResultPve_LeagueChange()
      : GUIBattleResultFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  void Begin(std::optional<NDArenaResult> record, float stepTime);
  bool onBack() override;
};
