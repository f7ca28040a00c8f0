// Field auto play driven as the game would drive it: the open field's groups
// and stage-entry NPCs, the windows behind recorders (the auto-play
// window itself is absent here: the stage window tests drive it), the real
// training window, the game modes, the game clock and scripted random numbers. Runs to the fifth won stage, the
// waits, a lost stage, VP short, a refused start, the training loop and the
// repeated draw of a difficulty without a field.

#include <gmock/gmock.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

#include "combat/GCombatWindows.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "combat/auto/GAutoSpellAiMgr.h"
#include "core/ObjectArray.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Random.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/eModeType.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/stage/entry/GUIEntryWaitWindow.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "player/GDataWindows.h"
#include "stage/GStageWindows.h"
#include "ui/bind/GUIDataWindows.h"
#include "ui/bind/GUIStageWindows.h"
#include "world/GWorldWindows.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// NPC 60002 (the gate, in the monster book): normal stage 10011 (VP 6), hard
// 10014 (VP 9), hell 10015 without a row; NPC 60001 is not in the book.
// The training tower's one floor: field 9310 (VP 4). The end texts as "<id>".
constexpr const char* kRows = R"SQL(
  UPDATE "Field" SET "VitalPowerCount" = 6 WHERE "ID" = 10011;
  UPDATE "Field" SET "FieldType" = 0 WHERE "FieldType" = 4;
  INSERT INTO "Field" ("ID", "StageName", "VitalPowerCount") VALUES (10014, 'StoneDesert_Hard', 9);
  INSERT INTO "Field" ("ID", "StageName", "FieldType", "TrainNumber", "VitalPowerCount") VALUES
    (9310, 'Train_1', 4, 1, 4);
  INSERT INTO "Type_UIGameString" VALUES
    (170069, 'OpenFieldHUD_PopUp_AutoPlay_FiveTimesDone', '', 16300001, '', 'FFFFFF', 0),
    (170070, 'OpenFieldHUD_PopUp_AutoPlay_EnergyLack', '', 16300002, '', 'FFFFFF', 0),
    (170079, 'OpenFieldHUD_PopUp_AutoPlayFail', '', 16300003, '', 'FFFFFF', 0),
    (203086, 'Mode_Train_BattleRepeat_FiveTimesDone', '', 16300004, '', 'FFFFFF', 0),
    (203087, 'Mode_Train_BattleRepeat_EnergyLack', '', 16300005, '', 'FFFFFF', 0);
  INSERT INTO "Lang_UIString_Kor" VALUES (16300001, '170069'), (16300002, '170070'), (16300003, '170079'),
    (16300004, '203086'), (16300005, '203087');
)SQL";

// The windows by name and the windows auto play and the world ask for, in
// one log, each line as "show|close|load <window class>".
struct Windows : GCombatWindows, GWorldWindows, GStageWindows, GDataWindows {
  std::vector<std::string> log;
  std::set<std::string> visible;
  void ShowWindow(std::string_view w, const ObjectArray&) { log.push_back("show " + std::string(w)); }
  void CloseWindow(std::string_view w) { log.push_back("close " + std::string(w)); }
  void LoadWindow(std::string_view w) { log.push_back("load " + std::string(w)); }
  bool IsWindowVisible(std::string_view w) { return visible.count(std::string(w)) > 0; }
  bool ShowAutoPlay(const AutoPlayWindowArgs& window) override {
    if (window.shown)
      ShowWindow("GUIWindowAutoPlay", {});
    else
      LoadWindow("GUIWindowAutoPlay");
    return false;  // no window here to begin
  }
  void CloseAutoPlay() override { CloseWindow("GUIWindowAutoPlay"); }
  void CloseAdventureMap() override {
    if (IsWindowVisible("GUIWindowAdventure")) CloseWindow("GUIWindowAdventure");
  }
  void ShowDeath() override { ShowWindow("GUIWindowDeath", {}); }
  void ShowLevelUp() override { ShowWindow("GUIWindowBattleResultLevelUp", {}); }
  void ShowNpcDialog(int32_t) override { ShowWindow("GUIHUD_OpenDialogWindow", {}); }
  void FadeStageEntry(const StageEntryArgs&) override { ShowWindow("GUIEntryCommonWindow", {}); }
  // The real training window, entry window and notice queue behind them.
  GUIStageWindows stage;
  GUIDataWindows data;
  void StopStageEntryAuto() override { stage.StopStageEntryAuto(); }
  int32_t TrainingFieldId() override { return stage.TrainingFieldId(); }
  bool AutoStartTraining() override { return stage.AutoStartTraining(); }
  void PauseNotices(std::string_view requester, bool pause) override { data.PauseNotices(requester, pause); }
};

class GAutoPlayMgrTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/content_fields.sql"}, kRows);
    GUtil_MessageBox::SetPresenter(boxes);
    GCombatWindows::Borrow(windows);
    GWorldWindows::Borrow(windows);
    GStageWindows::Borrow(windows);
    GDataWindows::Borrow(windows);
    me.data.Job = 1;
    me.data.Vp = 100;  // the training window checks the player's own VP
    ASSERT_TRUE(me.Make());
    GUserDataMgr::Get()->VP = 100;
    ASSERT_TRUE(Enter(eModeType::OpenField));
    play = GAutoPlayMgr::Get();
    play->AddRefreshEvent(GAutoPlayMgr::RefreshEvent([this](bool on) { listened.push_back(on); }));
  }
  void TearDown() override {
    GUtil::GetRandomKnobs().scripted.clear();
    GUtil_MessageBox::SetPresenter(nullptr);
    UITest::TearDown();
  }
  // The gate's group at `groupAt` and one gate NPC object 1 unit further on x.
  GNpc* PlaceGate(const engine::Vector3& groupAt = {1, 0, 0}) {
    play->AddOpenFieldNpcGroup(60002, groupAt);
    auto data = GNpc::IndexToNpcData(60002);
    data->X = groupAt.x + 1;
    data->Y = groupAt.y;
    data->Z = groupAt.z;
    return GObjectMgr::Get()->CreateNpc(data->ObjectId, data);
  }
  // Enters the instant mode and steps frames until the change has finished
  // (with a window manager the change takes frames).
  bool Enter(eModeType mode) {
    if (testsupport::EnterInstantMode(mode)) return true;
    GMainModeMgr* modes = GMainModeMgr::Get();
    StepUntil([&] { return modes->IsModeChangeFinish(); }, 90, kDt);
    return modes->IsModeChangeFinish() && modes->GetCurrentMode() == mode;
  }
  void Run(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f), kDt); }
  template <class F>
  float TimeUntil(F done, float limit = 12.0f) {
    for (float t = 0; t <= limit; t += kDt) {
      if (done()) return t;
      Step(1, kDt);
    }
    return -1.0f;
  }
  float TimeUntilState(eGAutoPlayState state) {
    return TimeUntil([&] { return play->GetCurrentState() == state; });
  }
  // From FindNpc: the entry window enters, the stage loads and is won or
  // lost, and the player comes back to the open field, whose start shows the
  // pending end message.
  void PlayStage(bool won) {
    play->OnModeChangeType(eGAutoPlayState::StageSelect);
    ASSERT_TRUE(Enter(eModeType::BattleField));
    play->OnModeChange(eModeType::BattleField);
    ASSERT_EQ(play->GetCurrentState(), eGAutoPlayState::StagePlay);
    if (won) play->OnModeChangeType(eGAutoPlayState::StageResult);
    ASSERT_TRUE(Enter(eModeType::OpenField));
    play->OnModeChange(eModeType::OpenField);
    play->ShowEndType();
  }
  // The texts of the message boxes shown so far.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const GMessageBoxContent& box : boxes->History()) out.push_back(box.message);
    return out;
  }
  // The training window as the open field shows it on the return from a
  // training battle, once the mode change has finished.
  GUIWindowTrainMode* OpenTraining() {
    auto* train = mgr->ShowUI<GUIWindowTrainMode>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(train); }));
    return train;
  }
  // The single-entry wait of the training window's start is up (shown or
  // about to be).
  bool TrainingWaitShown() const {
    GUIEntryWaitWindow* wait = mgr->GetUI<GUIEntryWaitWindow>();
    return wait && (wait->IsVisible() || mgr->IsShowPending(wait));
  }
  int EntriesOpened() const {
    return static_cast<int>(std::count(windows.log.begin(), windows.log.end(), "show GUIEntryCommonWindow"));
  }

  static constexpr float kDt = 0.05f;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
  Windows windows;
  testsupport::LocalAvatar me;
  GAutoPlayMgr* play = nullptr;
  std::vector<bool> listened;
};

TEST_F(GAutoPlayMgrTest, AFiveTimesRunPlaysFiveStagesWaitingOneSecondFirstThenThreeAndEndsWithItsMessage) {
  PlaceGate();
  play->StartAutoPlay(GAutoPlayType::FiveTimes, GAutoPlayMode::BattleField, false);
  EXPECT_TRUE(play->IsStart());
  EXPECT_TRUE(GAutoSpellAiMgr::IsRunning());
  EXPECT_TRUE(GNoticePopupMgr::Get()->IsPaused());
  EXPECT_THAT(listened, ElementsAre(true));
  EXPECT_TRUE(m_console->Contains("[GUIRepeatBattle]Component is not found"));
  EXPECT_THAT(windows.log, ElementsAre("load GUIWindowAutoPlay"));
  for (int won = 0; won < 5; ++won) {
    SCOPED_TRACE(won);
    EXPECT_EQ(play->GetCurRepeatCount(), won);
    // The wait, the walk to the group (at hand: at once) and a second's search.
    EXPECT_NEAR(TimeUntilState(eGAutoPlayState::FindNpc), won == 0 ? 1.0f : 3.0f, 0.06f);
    EXPECT_NEAR(TimeUntil([&] { return EntriesOpened() == won + 1; }), 1.0f, 0.06f);
    PlayStage(true);
  }
  EXPECT_FALSE(play->IsStart());
  EXPECT_EQ(play->GetCurRepeatCount(), 5);
  EXPECT_THAT(Boxes(), ElementsAre("170069"));
  EXPECT_EQ(boxes->History().back().type, MessageBoxType::Only_OK);
  EXPECT_FALSE(GNoticePopupMgr::Get()->IsPaused());
  EXPECT_TRUE(GAutoSpellAiMgr::IsRunning());  // the stop leaves the card AI on
  EXPECT_EQ(windows.log.back(), "close GUIWindowAutoPlay");
  // Without the auto-play window the stop leaves the button as it was.
  EXPECT_THAT(listened, ElementsAre(true));
  play->StopAutoPlay();  // a second stop does nothing
  EXPECT_THAT(listened, ElementsAre(true));
}

TEST_F(GAutoPlayMgrTest, ALostStageEndsTheRunOnTheReturnAndTheOpenFieldShowsTheFailure) {
  PlaceGate();
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::BattleField, false);
  ASSERT_GE(TimeUntil([&] { return EntriesOpened() == 1; }), 0.0f);
  play->SetEndType(GAutoPlayEndType::FailStage);  // as the death window does
  PlayStage(false);
  EXPECT_FALSE(play->IsStart());
  EXPECT_EQ(play->GetCurRepeatCount(), 0);
  EXPECT_THAT(Boxes(), ElementsAre("170079"));
  EXPECT_EQ(play->m_EndType, GAutoPlayEndType::None);
}

TEST_F(GAutoPlayMgrTest, AnEndTypeWithoutAMessageShowsNothingAndIsForgotten) {
  for (int32_t value : {0, 6, 7, 100, -1}) {
    SCOPED_TRACE(value);
    play->SetEndType(static_cast<GAutoPlayEndType>(value));
    play->ShowEndType();
    EXPECT_EQ(play->m_EndType, GAutoPlayEndType::None);
  }
  EXPECT_TRUE(Boxes().empty());
  play->SetEndType(GAutoPlayEndType::NotEnoughVP);
  play->ShowEndType();
  play->ShowEndType();  // shown once
  EXPECT_THAT(Boxes(), ElementsAre("170070"));
}

TEST_F(GAutoPlayMgrTest, VpShortOfTheDrawnStageEndsTheRunOfferingTheVpShop) {
  PlaceGate();
  GUserDataMgr::Get()->VP = 5;  // the normal stage needs 6
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::BattleField, true);
  EXPECT_FALSE(play->IsStart());
  EXPECT_THAT(Boxes(), ElementsAre("170070"));
  ASSERT_EQ(boxes->History().back().type, MessageBoxType::OK_Cancel);
  EXPECT_TRUE(boxes->History().back().okShown);
}

TEST_F(GAutoPlayMgrTest, AStartOutsideTheOpenFieldIsRefusedBeforeAnythingChanges) {
  PlaceGate();
  ASSERT_TRUE(Enter(eModeType::BattleField));
  play->StartAutoPlay(GAutoPlayType::FiveTimes, GAutoPlayMode::BattleField, true);
  EXPECT_TRUE(m_console->Contains("can start only in the openfield. BattleField"));
  EXPECT_FALSE(play->IsStart());
  EXPECT_FALSE(GNoticePopupMgr::Get()->IsPaused());
  EXPECT_FALSE(GAutoSpellAiMgr::IsRunning());
  EXPECT_FALSE(play->IsAutoRevive);
  EXPECT_THAT(listened, IsEmpty());
  EXPECT_EQ(EntriesOpened(), 0);
}

TEST_F(GAutoPlayMgrTest, TheTrainingLoopWaitsFiveSecondsBeforeEachStartOfTheWindowsFloorAndStopsWithoutTheWindow) {
  GUIWindowTrainMode* train = OpenTraining();
  ASSERT_NE(train->GetCurrentTrainDB(), nullptr);
  EXPECT_EQ(train->GetCurrentTrainDB()->ID, 9310);
  play->StartAutoPlay(GAutoPlayType::FiveTimes, GAutoPlayMode::TrainField, false);
  EXPECT_EQ(play->GetCurrentState(), eGAutoPlayState::TrainStay);
  EXPECT_FALSE(TrainingWaitShown());
  for (int won = 0; won < 5; ++won) {
    SCOPED_TRACE(won);
    EXPECT_NEAR(TimeUntilState(eGAutoPlayState::TrainSelect), 5.0f, 0.06f);
    // The window's own start: the single-entry wait, which the battle's mode change closes.
    EXPECT_TRUE(TrainingWaitShown());
    mgr->CloseUI<GUIEntryWaitWindow>(false);
    ASSERT_TRUE(Enter(eModeType::TrainField));
    play->OnModeChange(eModeType::TrainField);
    ASSERT_EQ(play->GetCurrentState(), eGAutoPlayState::TrainPlay);
    play->OnModeChangeType(eGAutoPlayState::TrainResult);
    ASSERT_TRUE(Enter(eModeType::OpenField));
    play->OnModeChange(eModeType::OpenField);
  }
  EXPECT_FALSE(play->IsStart());
  EXPECT_THAT(Boxes(), ElementsAre("203086"));

  // Until empty: the VP need of the window's floor; then a run without the window.
  GUserDataMgr::Get()->VP = 3;
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::TrainField, false);
  EXPECT_FALSE(play->IsStart());
  EXPECT_THAT(Boxes(), ElementsAre("203086", "203087"));
  GUserDataMgr::Get()->VP = 100;
  mgr->CloseUI(train, true);
  Step();
  ASSERT_EQ(GUIWindowTrainMode::Find(), nullptr);
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::TrainField, false);
  Run(5.1f);
  EXPECT_TRUE(m_console->Contains("[AutoPlay_Train]Cannot Find TrainUI"));
  EXPECT_FALSE(play->IsStart());
  // The machine still takes changes: the next start runs.
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::TrainField, false);
  EXPECT_EQ(play->GetCurrentState(), eGAutoPlayState::TrainStay);
}

TEST_F(GAutoPlayMgrTest, TheNearestListedGroupWithinTwentyUnitsIsSelectedAndKeptWhenNoneIsInRange) {
  struct Case {
    std::vector<engine::Vector3> groups;
    int expected;  // index among the groups, -1 for the previous selection
  };
  const Case cases[] = {
      {{{12, 0, 0}, {0, 0, 8}}, 1},
      {{{0, 0, 8}, {8, 0, 0}}, 0},  // equal distance: the earlier group
      {{{20, 0, 0}, {0, 0, 25}}, -1},
  };
  for (const Case& c : cases) {
    play->ClearOpenFieldNpcGroup();
    for (const engine::Vector3& at : c.groups) play->AddOpenFieldNpcGroup(60002, at);
    play->AddOpenFieldNpcGroup(60001, {1, 0, 0});  // not in the monster book: never added
    ASSERT_EQ(play->m_OpenFieldNpcGroupList.size(), c.groups.size());
    auto previous = play->GetCurSelectNpcGroup();
    auto chosen = play->GetNpcList();
    if (c.expected < 0)
      EXPECT_EQ(chosen, previous);
    else
      EXPECT_EQ(chosen, play->m_OpenFieldNpcGroupList[static_cast<size_t>(c.expected)]);
  }
  EXPECT_TRUE(play->IsExistMonsterNpc());
}

TEST_F(GAutoPlayMgrTest, AHigherDifficultyIsOpenOnlyAfterTheStageBelowWasCleared) {
  play->AddOpenFieldNpcGroup(60002, {1, 0, 0});
  play->m_SelectDiff = {{Type_DifficultyBattle::Normal, false},
                        {Type_DifficultyBattle::Hard, true},
                        {Type_DifficultyBattle::Hell, false}};
  ASSERT_NE(play->GetNpcList(), nullptr);
  EXPECT_FALSE(play->GetCurSelectNpcGroup()->m_IsCanDiffMode);
  auto cleared = std::make_shared<GStageClearInfo>();
  cleared->FieldId = 10011;
  GUserDataMgr::Get()->UpdateStageClearInfo(cleared);
  play->GetNpcList();
  EXPECT_TRUE(play->GetCurSelectNpcGroup()->m_IsCanDiffMode);
}

TEST_F(GAutoPlayMgrTest, ADifficultyWithoutAFieldIsDrawnAgainOnceAndWithNoneLeftTheRunStops) {
  PlaceGate();
  play->m_SelectDiff[Type_DifficultyBattle::Hell] = true;
  GUtil::GetRandomKnobs().scripted = {1, 0};  // hell (no field row), then normal
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::BattleField, false);
  EXPECT_EQ(play->GetCurrentState(), eGAutoPlayState::OpenFieldStay);
  EXPECT_EQ(play->GetNextRandomDifficulty(), Type_DifficultyBattle::Normal);
  EXPECT_GE(TimeUntilState(eGAutoPlayState::FindNpc), 0.0f);
  play->StopAutoPlay();

  play->m_SelectDiff = {{Type_DifficultyBattle::Normal, false},
                        {Type_DifficultyBattle::Hard, false},
                        {Type_DifficultyBattle::Hell, true}};
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::BattleField, false);
  EXPECT_FALSE(play->IsStart());
  EXPECT_TRUE(m_console->Contains("[AutoPlay] No allowed difficulty of npc 60002 has a field."));
  // Nothing allowed at all: nothing to draw, the same stop.
  m_console->Clear();
  play->m_SelectDiff[Type_DifficultyBattle::Hell] = false;
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::BattleField, false);
  EXPECT_FALSE(play->IsStart());
  EXPECT_TRUE(m_console->Contains("[AutoPlay] No allowed difficulty of npc 60002 has a field."));
}

TEST_F(GAutoPlayMgrTest, AStopDuringTheStageSelectionEndsTheRunOnce) {
  PlaceGate();
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::BattleField, false);
  ASSERT_GE(TimeUntil([&] { return EntriesOpened() == 1; }), 0.0f);
  play->OnModeChangeType(eGAutoPlayState::StageSelect);
  EXPECT_EQ(play->GetOldState(), eGAutoPlayState::FindNpc);
  play->StopAutoPlay();
  EXPECT_FALSE(play->IsStart());
  EXPECT_FALSE(GNoticePopupMgr::Get()->IsPaused());
  play->StopAutoPlay();
  EXPECT_FALSE(play->IsStart());
}

TEST_F(GAutoPlayMgrTest, NoStageEntryNpcNearTheGroupSendsTheRunBackToItsWaitAfterASecond) {
  play->AddOpenFieldNpcGroup(60002, {1, 0, 0});  // the group, but no gate object
  play->StartAutoPlay(GAutoPlayType::UntilEmptyVP, GAutoPlayMode::BattleField, false);
  ASSERT_NEAR(TimeUntilState(eGAutoPlayState::FindNpc), 1.0f, 0.06f);
  EXPECT_NEAR(TimeUntilState(eGAutoPlayState::OpenFieldStay), 1.0f, 0.06f);
  EXPECT_TRUE(m_console->Contains("Find npc fail."));
  EXPECT_NEAR(TimeUntilState(eGAutoPlayState::FindNpc), 3.0f, 0.06f);
}

}  // namespace
