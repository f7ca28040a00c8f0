// The battle result's spine: the frames each mode's result shows, in order
// and with their step times; the budget of a win and of a loss; a result
// without its record, left by the exit button and by the time-out; the back
// key; a second result while the first one's group still runs; the result's
// analytics and the leave request to the game server, refused, unanswered and
// taken.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "core/GTask_WaitTime.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/Button.h"
#include "masterdata/types/Type_Field.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/KavraEngine.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/OperationCode.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/UITest.h"
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"
#include "ui/stage/battleresult/GUIBattleResult_Normal.h"
#include "ui/stage/battleresult/GUIBattleResult_Pve.h"
#include "ui/stage/battleresult/GUIBattleResult_PvP.h"
#include "ui/stage/battleresult/GUIBattleResult_Train.h"
#include "ui/stage/battleresult/GUIBattleResult_WeekDay.h"
#include "ui/stage/battleresult/GUIBattleResult_Raid.h"
#include "ui/stage/battleresult/GUIBattleResult_Reward.h"
#include "ui/stage/battleresult/GUIWindowBattleResultFrames.h"
#include "ui/stage/battleresult/GUIWindowBattleResultMain.h"

namespace {

constexpr int16_t kLeave = static_cast<int16_t>(OperationCode::LEAVE_BATTLE_FIELD);

class BattleResultTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql"}, "");
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
    // The server takes every leave (a bare answer).
    server.Script(kLeave, {{kLeave, 0, ""}});
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
  }
  void TearDown() override {
    GUtil_MessageBox::SetPresenter(nullptr);
    GPacketWaitUiMgr::TimeOutSeconds = m_waitTimeOut;
    UITest::TearDown();
    testsupport::EndMainThreadReads();
  }
  GUIBattleResultMainFrame* Show(Type_Field type, std::any record) {
    auto* w = mgr->OpenUI<GUIWindowBattleResultMain>(
        [type, result = BattleResultOf(record)](GUIWindowBattleResultMain& wnd) { wnd.Begin(type, result); });
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w ? w->GetCtrl() : nullptr;
  }
  // The names of the chain's steps, in order.
  static std::vector<std::string> Steps(GUIBattleResultMainFrame& frame) {
    std::vector<std::string> names;
    GTaskGroup* g = frame.CurrentGroup();
    if (!g) return names;
    for (const auto& t : g->FinishTaskList) names.push_back(t->DebugString());
    for (const auto& t : g->AddTaskList) names.push_back(t->DebugString());
    return names;
  }
  bool ExitShown(GUIBattleResultMainFrame& frame) {
    return frame.Exit.Get() && frame.Exit.Get()->activeInHierarchy();
  }
  int Leaves() {
    int n = 0;
    for (const auto& f : server.Messages()) n += f.opCode == kLeave;
    return n;
  }
  bool WaitForLeaves(int n) {
    Step();
    return server.WaitForMessages(kLeave, static_cast<size_t>(n)) && Leaves() == n;
  }
  // Steps until the server's answer to the leave has been handled (ten
  // seconds of real time at most), each frame once the answer's bytes are in.
  // The frames carry no time: the leave's wait runs on the clock (a second in
  // the refusals' cases), and the answer's way here must not use it up.
  bool LeaveAnswered(GUIBattleResultMainFrame& frame) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (frame.IsLeaving() && std::chrono::steady_clock::now() < end) {
      if (KavraEngine* e = KavraEngine::Current()) e->Peer->WaitReadable(std::chrono::milliseconds(20));
      Step(1, 0.0f);
    }
    return !frame.IsLeaving();
  }
  // The frame of the result window W, while it is shown.
  template <class W, class F>
  bool Frame() {
    W* w = mgr->GetUI<W>();
    return w && w->IsVisible() && w->template GetChildWnd<F>();
  }
  testsupport::StandInGameServer server;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  const float m_waitTimeOut = GPacketWaitUiMgr::TimeOutSeconds;
};

NDGameResult Stage(bool success, bool levelUp) {
  NDGameResult r;
  r.Success = success;
  r.LevelUp = levelUp;
  r.StarCount = 2;
  r.PlayTime = 125;
  r.Score = 40;
  r.OverHitScore = 30;
  r.Exp = 100;
  r.Gold = 50;
  r.FieldInstanceID = 9001;
  r.RewardFlags = Type_RewardFlag::Group | Type_RewardFlag::HotTime;
  r.RewardLists = {{BattleRewardItemType::Item, 5001, 2}};
  return r;
}

TEST_F(BattleResultTest, EachModeShowsItsFramesInOrderWithItsShareOfTheTime) {
  NDRaidResult raidWin;
  raidWin.Success = true;
  NDTrainResult trainLevel;
  trainLevel.Success = trainLevel.LevelUp = true;
  NDArenaResult arenaChange;
  arenaChange.OldLeague = 1;
  arenaChange.NewLeague = 2;
  NDWeekDayResult weekdayLoss;
  struct Case {
    Type_Field type;
    std::any record;
    std::vector<std::string> steps;
    float stepTime;
    bool win;
  };
  const std::vector<Case> cases = {
      {Type_Field::BattleField, Stage(true, true),
       {"GTask_BattleResult_Normal", "GTask_BattleResult_LevelUp", "GTask_BattleResult_Reward"}, 170.0f / 3, true},
      {Type_Field::BattleField, Stage(true, false), {"GTask_BattleResult_Normal", "GTask_BattleResult_Reward"}, 85,
       true},
      {Type_Field::BattleField, Stage(false, true), {"GTask_BattleResult_Normal"}, 170.0f / 3, false},
      {Type_Field::RaidField, raidWin, {"GTask_BattleResult_Raid", "GTask_BattleResult_Reward"}, 85, true},
      {Type_Field::TrainField, trainLevel,
       {"GTask_BattleResult_Train", "GTask_BattleResult_LevelUp", "GTask_BattleResult_Reward"}, 170.0f / 3, true},
      {Type_Field::PVPField, NDPvpResult{}, {"GTask_BattleResult_PvP"}, 170, false},
      {Type_Field::ArenaField, arenaChange, {"GTask_BattleResult_Arena", "GTask_BattleResult_Arena_LeagueChange"}, 85,
       false},
      {Type_Field::ArenaField, NDArenaResult{}, {"GTask_BattleResult_Arena"}, 170, false},
      {Type_Field::WeekdayField, weekdayLoss, {"GTask_BattleResult_WeekDay"}, 170, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.type)) + " " + std::to_string(c.steps.size()));
    GUIBattleResultMainFrame* frame = Show(c.type, c.record);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Steps(*frame), c.steps);
    EXPECT_FLOAT_EQ(frame->CalcStepTime(c.type, c.record), c.stepTime);
    EXPECT_EQ(frame->LastTapJoyData().StageWin, c.win);
    EXPECT_EQ(frame->LastTapJoyData().FieldType, c.type);
    EXPECT_FLOAT_EQ(frame->m_Timer.GetCheckTime(), c.win ? 170.0f : 60.0f);
    frame->OnEnd();
    GTaskMgr::Get()->Clear();
    Step(2);
  }
}

// Each mode's first frame comes from its window's template: the chain finds
// it there (a template that does not read leaves the window without its frame,
// and the step passes with nothing shown).
TEST_F(BattleResultTest, EachModesFirstFrameIsMadeFromItsTemplate) {
  NDArenaResult arena;
  arena.IsWin = true;
  NDPvpResult duel;
  duel.IsWin = true;
  NDRaidResult raid;
  raid.Success = true;
  NDTrainResult train;
  train.Success = true;
  NDWeekDayResult weekday;
  weekday.Success = true;
  struct Case {
    Type_Field type;
    std::any record;
    std::function<bool()> framed;
  };
  const std::vector<Case> cases = {
      {Type_Field::ArenaField, arena, [&] { return Frame<GUIWindowBattleResultPve, GUIBattleResult_Pve>(); }},
      {Type_Field::PVPField, duel, [&] { return Frame<GUIWindowBattleResultPvp, GUIBattleResult_PvP>(); }},
      {Type_Field::RaidField, raid, [&] { return Frame<GUIWindowBattleResultRaid, GUIBattleResult_Raid>(); }},
      {Type_Field::TrainField, train, [&] { return Frame<GUIWindowBattleResultTrain, GUIBattleResult_Train>(); }},
      {Type_Field::WeekdayField, weekday,
       [&] { return Frame<GUIWindowBattleResultWeekDay, GUIBattleResult_WeekDay>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.type));
    testsupport::ConsoleCapture console;
    GUIBattleResultMainFrame* main = Show(c.type, c.record);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(StepUntil(c.framed, 30));
    for (const auto& line : console.lines()) EXPECT_EQ(line.text.find("has no frame"), std::string::npos) << line.text;
    main->OnEnd();
    GTaskMgr::Get()->Clear();
    Step(2);
  }
}

TEST_F(BattleResultTest, AWonStageRunsNormalThenRewardAndLeavesByTheExitButton) {
  GUIBattleResultMainFrame* main = Show(Type_Field::BattleField, Stage(true, false));
  ASSERT_NE(main, nullptr);
  Step(3);
  auto* normalWnd = mgr->GetUI<GUIWindowBattleResultNormal>();
  ASSERT_NE(normalWnd, nullptr);
  EXPECT_TRUE(normalWnd->IsVisible());
  auto* normal = normalWnd->GetChildWnd<GUIBattleResult_Normal>();
  ASSERT_NE(normal, nullptr);
  EXPECT_FLOAT_EQ(normal->m_StepTime, 85.0f);
  EXPECT_FALSE(ExitShown(*main));

  normal->OnEnd();  // confirm
  Step(4);
  EXPECT_FALSE(normalWnd->IsVisible());  // a won frame is closed by its step
  auto* rewardWnd = mgr->GetUI<GUIWindowBattleResultReward>();
  ASSERT_NE(rewardWnd, nullptr);
  auto* reward = rewardWnd->GetChildWnd<GUIBattleResult_Reward>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->m_Data.FieldType, Type_Field::BattleField);
  EXPECT_EQ(reward->m_Data.RewardLists.size(), 1u);
  EXPECT_EQ(reward->m_Data.RewardFlag, Type_RewardFlag::Group | Type_RewardFlag::HotTime);
  EXPECT_EQ(main->Exit.Get()->transform()->parent(), main->RewardPanel.Get()->transform());

  // The back key before the exit button does nothing.
  EXPECT_TRUE(mgr->GetUI<GUIWindowBattleResultMain>()->onBack());
  EXPECT_EQ(Leaves(), 0);
  reward->SetEndFlagSet();
  Step(4);
  EXPECT_TRUE(ExitShown(*main));
  EXPECT_EQ(main->CurrentGroup(), nullptr);

  main->Exit.Get()->GetComponent<engine::Button>()->OnClick();
  EXPECT_TRUE(WaitForLeaves(1));
  EXPECT_TRUE(LeaveAnswered(*main));
  EXPECT_FALSE(mgr->IsVisible<GUIWindowBattleResultMain>());
  EXPECT_FALSE(mgr->IsVisible<GUIWindowBattleResultReward>());
}

// The result stays until the server has answered the leave: a refusal, or no
// answer within the wait's time-out, shows its message and the exit again;
// the leave the server takes closes the result.
TEST_F(BattleResultTest, ARefusedOrUnansweredLeaveKeepsTheResultAndOffersItsExitAgain) {
  EnableLog();
  GUIBattleResultMainFrame* main = Show(Type_Field::BattleField, std::any());
  ASSERT_NE(main, nullptr);
  Step(3);
  main->OnEnd();  // as the exit button would
  ASSERT_TRUE(WaitForLeaves(1));
  ASSERT_TRUE(LeaveAnswered(*main));
  ASSERT_FALSE(mgr->IsVisible<GUIWindowBattleResultMain>());

  struct Case {
    std::string name;
    std::vector<testsupport::ServerReply> answer;  // none: the server never answers
    std::string message;
  };
  const std::vector<Case> cases = {
      {"refused", {{kLeave, static_cast<int16_t>(ErrorCode::WrongRequest), ""}}, "System Error. ErrorCode[600]"},
      {"refused with a code below zero", {{kLeave, -7, ""}}, "System Error. ErrorCode[-7]"},
      {"never answered", {}, "System Error. ErrorCode[10035]"},
  };
  GPacketWaitUiMgr::TimeOutSeconds = 1.0f;
  int leaves = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main = Show(Type_Field::BattleField, std::any());  // a lost result: its exit at once
    Step(3);
    ASSERT_TRUE(ExitShown(*main));
    server.Script(kLeave, c.answer);
    const size_t boxesBefore = boxes->History().size();
    main->Exit.Get()->GetComponent<engine::Button>()->OnClick();
    ASSERT_TRUE(WaitForLeaves(++leaves));
    if (c.answer.empty()) {
      EXPECT_FALSE(ExitShown(*main));
      EXPECT_TRUE(main->IsLeaving());
      Step(40);  // past the wait's time-out
    }
    EXPECT_TRUE(LeaveAnswered(*main));
    EXPECT_TRUE(mgr->IsVisible<GUIWindowBattleResultMain>());
    EXPECT_TRUE(ExitShown(*main));
    ASSERT_EQ(boxes->History().size(), boxesBefore + 1);
    EXPECT_EQ(boxes->History().back().message, c.message);
    boxes->Press(GMessageBoxButton::OnlyOK);
    // The exit again (here the back key): the server takes the leave this time.
    server.Script(kLeave, {{kLeave, 0, ""}});
    EXPECT_TRUE(mgr->GetUI<GUIWindowBattleResultMain>()->onBack());
    ASSERT_TRUE(WaitForLeaves(++leaves));
    EXPECT_TRUE(LeaveAnswered(*main));
    EXPECT_FALSE(mgr->IsVisible<GUIWindowBattleResultMain>());
  }
}

// Without a connection to the game server no wait is registered for the
// leave: the result closes at once, not after the wait's time-out, whether the
// wait manager is there yet or not.
class UnconnectedBattleResultTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql"}, "");
  }
};

TEST_F(UnconnectedBattleResultTest, WithoutAConnectionTheResultClosesAtOnce) {
  ASSERT_EQ(KavraEngine::Current(), nullptr);
  for (bool waitManager : {false, true}) {
    SCOPED_TRACE(waitManager ? "with the wait manager" : "without a wait manager");
    if (waitManager) {
      ASSERT_NE(GPacketWaitUiMgr::Get(), nullptr);
    }
    ASSERT_EQ(GPacketWaitUiMgr::IsSafe(), waitManager);
    auto* w = mgr->OpenUI<GUIWindowBattleResultMain>(
        [](GUIWindowBattleResultMain& wnd) { wnd.Begin(Type_Field::BattleField, std::monostate{}); });
    ASSERT_NE(w, nullptr);
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    Step(3);
    GUIBattleResultMainFrame* main = w->GetCtrl();
    ASSERT_NE(main, nullptr);
    main->OnEnd();
    Step(2);
    EXPECT_FALSE(main->IsLeaving());
    EXPECT_FALSE(mgr->IsVisible<GUIWindowBattleResultMain>());
    if (waitManager) {
      EXPECT_FALSE(GPacketWaitUiMgr::Get()->IsWaiting());
    }
  }
}

TEST_F(BattleResultTest, AResultWithoutItsRecordIsALossThatTheExitButtonOrTheTimeOutEnds) {
  EnableLog();
  NDGameResult wrongClass;
  for (const std::any& record : {std::any(), std::any(wrongClass)}) {
    SCOPED_TRACE(record.has_value());
    // An arena result carrying a stage record has no record of its own class.
    const Type_Field type = record.has_value() ? Type_Field::ArenaField : Type_Field::BattleField;
    m_console->Clear();
    GUIBattleResultMainFrame* main = Show(type, record);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(m_console->Contains("[BattleResult] Initialize Error!"));
    EXPECT_TRUE(Steps(*main).empty());
    EXPECT_FLOAT_EQ(main->m_Timer.GetCheckTime(), 60.0f);
    Step(3);
    EXPECT_TRUE(ExitShown(*main));
  }
  // By the exit button (the back key does the same once it shows).
  const int before = Leaves();
  EXPECT_TRUE(mgr->GetUI<GUIWindowBattleResultMain>()->onBack());
  EXPECT_TRUE(WaitForLeaves(before + 1));
  EXPECT_TRUE(LeaveAnswered(*mgr->GetUI<GUIWindowBattleResultMain>()->GetCtrl()));

  // By the time-out: 60 s after the show, once.
  GUIBattleResultMainFrame* main = Show(Type_Field::BattleField, std::any());
  Step(58 * 30);
  EXPECT_EQ(Leaves(), before + 1);
  Step(3 * 30);
  EXPECT_TRUE(WaitForLeaves(before + 2));
  EXPECT_TRUE(main->IsEnded());
  Step(90);
  EXPECT_EQ(Leaves(), before + 2);
}

TEST_F(BattleResultTest, TheBudgetOfAWinEndsAResultLeftWaitingAtItsExitButton) {
  GUIBattleResultMainFrame* main = Show(Type_Field::BattleField, Stage(true, false));
  ASSERT_NE(main, nullptr);
  // Nobody confirms: the normal frame ends with its 85 s, the reward frame soon after.
  Step(80 * 10, 0.1f);
  EXPECT_TRUE(mgr->IsVisible<GUIWindowBattleResultNormal>());
  EXPECT_FALSE(ExitShown(*main));
  Step(89 * 10, 0.1f);  // 169 s
  EXPECT_TRUE(ExitShown(*main));
  EXPECT_EQ(Leaves(), 0);
  Step(20, 0.1f);
  EXPECT_TRUE(WaitForLeaves(1));
  EXPECT_TRUE(LeaveAnswered(*main));
  EXPECT_FALSE(mgr->IsVisible<GUIWindowBattleResultReward>());
  EXPECT_FALSE(mgr->IsVisible<GUIWindowBattleResultMain>());
}

TEST_F(BattleResultTest, ASecondResultWhileTheFirstGroupRunsTakesTheSecondNameOrEndsTheOlderChain) {
  GTaskGroup* first = GTaskMgr::Get()->MakeTaskGroup("Task_GameResult", nullptr);
  ASSERT_NE(first, nullptr);
  first->Begin();
  first->AddTaskAtLast(std::make_shared<GTask_WaitTime>(1000.0f));
  first->Play(nullptr);
  GUIBattleResultMainFrame* main = Show(Type_Field::PVPField, NDPvpResult{});
  ASSERT_NE(main->CurrentGroup(), nullptr);
  EXPECT_EQ(main->CurrentGroup()->Name, "Task_GameResult2");

  // Both names in use: the older chain ends and its name serves the new one.
  GUIBattleResultMainFrame* again = Show(Type_Field::PVPField, NDPvpResult{});
  ASSERT_NE(again->CurrentGroup(), nullptr);
  EXPECT_EQ(again->CurrentGroup()->Name, "Task_GameResult");
  EXPECT_EQ(again->CurrentGroup()->AddTaskList.size(), 1u);
  EXPECT_FLOAT_EQ(again->m_Timer.GetCheckTime(), 60.0f);
}

TEST_F(BattleResultTest, TheResultAnalyticsEventCarriesTheModesNumbers) {
  EnableLog();
  Show(Type_Field::BattleField, Stage(false, false));
  EXPECT_TRUE(m_console->Contains("_P2:9001;종료;패배;"));
  // Stars, time, auto play, auto spells, revivals, time score, over-hit, no streak.
  EXPECT_TRUE(m_console->Contains("2;125;0;0;0;40;30;NULL;"));
  NDArenaResult arena;
  arena.IsWin = true;
  arena.KeepWin = 4;
  arena.PlayTime = 77;
  arena.FieldInstanceID = 12;
  m_console->Clear();
  Show(Type_Field::ArenaField, arena);
  EXPECT_TRUE(m_console->Contains("_P2:12;종료;승리;"));
  EXPECT_TRUE(m_console->Contains("NULL;77;0;0;0;NULL;NULL;4;"));
}

}  // namespace
