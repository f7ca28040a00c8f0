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

class GUIBattleResult_Normal;
class GUIBattleResult_Reward;
class GUIBattleResult_Raid;
class GUIBattleResult_Train;
class GUIBattleResult_WeekDay;
class GUIBattleResult_PvP;
class GUIBattleResult_Pve;
class GUIBattleResult_Pve_LeagueChange;

// The shell of a frame that shows a record: its Begin hands the frame the
// record (when there is one) and the step time, then shows.
template <class Frame, class Record>
class GUIBattleResultRecordFrameWindow : public GUIBattleResultFrameWindow {
 public:
  void Begin(std::optional<Record> record, float stepTime);

 protected:
  using GUIBattleResultFrameWindow::GUIBattleResultFrameWindow;
};

class GUIWindowBattleResultNormal : public GUIBattleResultRecordFrameWindow<GUIBattleResult_Normal, NDGameResult> {
 public:
  static constexpr const char* kTemplate = "BF_Result_Normal";
  GUIWindowBattleResultNormal() : GUIBattleResultRecordFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  bool onBack() override;
};

class GUIWindowBattleResultLevelUp : public GUIBattleResultFrameWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_LevelUp";
  GUIWindowBattleResultLevelUp() : GUIBattleResultFrameWindow(kTemplate, eZLayer::eTop, true, false) {}
  void Begin(float stepTime);
  bool onBack() override;
};

class GUIWindowBattleResultReward : public GUIBattleResultRecordFrameWindow<GUIBattleResult_Reward, GResultRewardInfo> {
 public:
  static constexpr const char* kTemplate = "BF_Result_Reward";
  GUIWindowBattleResultReward() : GUIBattleResultRecordFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  bool onBack() override;
};

class GUIWindowBattleResultRaid : public GUIBattleResultRecordFrameWindow<GUIBattleResult_Raid, NDRaidResult> {
 public:
  static constexpr const char* kTemplate = "BF_Result_Raid";
  GUIWindowBattleResultRaid() : GUIBattleResultRecordFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  bool onBack() override;
};

class GUIWindowBattleResultTrain : public GUIBattleResultRecordFrameWindow<GUIBattleResult_Train, NDTrainResult> {
 public:
  static constexpr const char* kTemplate = "BF_Result_Train";
  GUIWindowBattleResultTrain() : GUIBattleResultRecordFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  bool onBack() override;
};

class GUIWindowBattleResultWeekDay : public GUIBattleResultRecordFrameWindow<GUIBattleResult_WeekDay, NDWeekDayResult> {
 public:
  static constexpr const char* kTemplate = "BF_Result_DailyDungeon";
  GUIWindowBattleResultWeekDay() : GUIBattleResultRecordFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  bool onBack() override;
};

class GUIWindowBattleResultPvp : public GUIBattleResultRecordFrameWindow<GUIBattleResult_PvP, NDPvpResult> {
 public:
  static constexpr const char* kTemplate = "BF_Result_PvP";
  GUIWindowBattleResultPvp() : GUIBattleResultRecordFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  bool onBack() override;
};

class GUIWindowBattleResultPve : public GUIBattleResultRecordFrameWindow<GUIBattleResult_Pve, NDArenaResult> {
 public:
  static constexpr const char* kTemplate = "BF_Result_PvE";
  GUIWindowBattleResultPve() : GUIBattleResultRecordFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  bool onBack() override;
};

class GUIWindowBattleResultPve_LeagueChange : public GUIBattleResultRecordFrameWindow<GUIBattleResult_Pve_LeagueChange, NDArenaResult> {
 public:
  static constexpr const char* kTemplate = "BF_Result_PvE_LeagueChange";
  GUIWindowBattleResultPve_LeagueChange()
      : GUIBattleResultRecordFrameWindow(kTemplate, eZLayer::eMiddle, false, true) {}
  bool onBack() override;
};
