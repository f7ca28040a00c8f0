#pragma once
// The arena window's main panel: the player's arena record, league, season
// and entries, filled from the arena info (STAGE_MODE_ARENA), with two timers
// on game time: the next entry's recharge (its remaining time counted on the
// device clock) and the season's close; either one ending asks for the info
// again. Its entry button runs the entry: the checks, the price question, the
// opponent request (STAGE_MODE_ARENA_PREPARE), the entrance screen and the
// battle start (STAGE_MODE_ARENA_START).
//
// The arena holder's one refresh callback is this panel's while it waits for
// an answer; each answer's receiver clears it.

#include <cstdint>

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/GUIKavraFont.h"

class DBC_ArenaLeague;
class GUIArenaEnterReward;

class GUIArenaMain : public engine::Behaviour {
 public:
  static constexpr int32_t M_ARENA_FIELD_ID = 80001;
  static constexpr int32_t kNewcomerGames = 9;
  static constexpr int32_t kRechargeExtraSeconds = 4;
  static constexpr int32_t kSeasonExtraSeconds = 5;
  static constexpr const char* kArenaError = "[T]아레나 에러.\n 재시도 해주세요.";

  engine::Ref<GUIArenaEnterReward> Reward;
  engine::Ref<GUIKavraFont> KeepWin;
  engine::Ref<GUIKavraFont> MaxKeepWin;
  engine::Ref<GUIKavraFont> Win;
  engine::Ref<GUIKavraFont> WinRate;
  engine::Ref<GUIKavraFont> Rank;
  engine::Ref<GUIKavraFont> Score;
  engine::Ref<GUIKavraFont> LeagueCloseTime;
  engine::Ref<GUIKavraFont> TodayEnterCount;
  engine::Ref<GUIKavraFont> RechargeTime;
  engine::Ref<GUIKavraFont> TodayEnterCountFull;
  engine::Ref<GUIKavraFont> RequireVp;
  engine::Ref<GUIKavraFont> LeagueName;
  engine::Ref<GUIKavraFont> MatchModeLabel;
  engine::Ref<engine::Sprite> LeagueMark;
  engine::Ref<engine::Sprite> LeagueNum;
  engine::Ref<engine::GameObject> MatchModeMark;
  BOOST_DESCRIBE_CLASS(GUIArenaMain, (),
                       (Reward, KeepWin, MaxKeepWin, Win, WinRate, Rank, Score, LeagueCloseTime, TodayEnterCount,
                        RechargeTime, TodayEnterCountFull, RequireVp, LeagueName, MatchModeLabel, LeagueMark, LeagueNum,
                        MatchModeMark),
                       (), ())

  engine::DateTime RechargeJoinCount;
  GTimer m_RechargeTimer;
  GTimer m_SeasonTimer;

  // Resets the panel and asks for the arena info; the answer fills it.
  void Initialize();
  void RecvInitialize();
  void Update() override;

  // -- entry (template-bound: OnEntrance)
  void OnEntrance();
  void OnEntranceStep1_NoUseCrystal();
  void OnEntranceStep1_UseCrystal();
  void OnEntranceStep2();
  void OnEntranceStep3();

  // -- the panel's other buttons (template-bound)
  void OnCardContents();
  void OnEquipmentContents();
  void OnRankPage();
  void OnLeageScore();
  void OnCheckReward();

  void ResetUI();
  void SetInfoData();
  void SetEnterCount(int32_t league, int32_t joinCountLimit);
  void SetLeagueInfo(int32_t league);
  void SetRechargeTime(int32_t leftTime);
  void SetRemainTime(double seconds);
  void SetSeasonTimer(int32_t closeSeconds);
  void SetRequireVP();

 private:
  // The player's league row for a paid entry; a warning without one.
  static const DBC_ArenaLeague* PaidLeague();
};
