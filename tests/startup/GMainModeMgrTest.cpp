// The game-mode manager: the change sequence behind the loading page, refused
// changes, the server's change kept for the end of a running one, the
// per-frame forwarding, the queries and the world's cleanup.

#include <gmock/gmock.h>

#include <filesystem>

#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GTaskMgr.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "startup/GAssetBundleMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "player/GUserDataMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/StartupStandIns.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "tutorial/GTutorialFrameMgr.h"

namespace {

using ::testing::ElementsAre;
using startuptest::Log;

// A mode that reports its begin and end only when the test says so.
class ManualMode : public GModeBase {
 public:
  // Records which mode the manager calls current at the moment of the call, then returns without
  // reporting completion. The change stays at this step until the test calls FinishBegin.
  void OnBegin(const std::any& data) override {
    log->push_back(GetStateName() + "." + ToString(GetTypeID()) + " OnBegin" + DataText(data));
    begun = true;
    currentAtBegin = GMainModeMgr::Get()->GetCurrentMode();
  }
  // Like OnBegin, this only notes the call; the new mode can't begin until FinishEnd reports to
  // the state controller.
  void OnEnd() override {
    log->push_back(ToString(GetTypeID()) + " OnEnd");
    ended = true;
    currentAtEnd = GMainModeMgr::Get()->GetCurrentMode();
  }
  void OnModeStart() override { log->push_back(ToString(GetTypeID()) + " OnModeStart"); }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void FinishBegin() { GetStateCtrl()->OnBeginComplete(); }
  void FinishEnd() { GetStateCtrl()->OnEndComplete(); }

  // Only a bool leaves a trace in the log: false gives "OnBegin false", while a change made
  // without data gives plain "OnBegin".
  static std::string DataText(const std::any& data) {
    if (const bool* b = std::any_cast<bool>(&data)) return *b ? " true" : " false";
    return "";
  }
  Log* log = nullptr;
  bool begun = false, ended = false;
  eModeType currentAtBegin = eModeType::None, currentAtEnd = eModeType::None;
  int updates = 0, lateUpdates = 0;
};

class GMainModeMgrTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    stand.Bind();
    login = Manual(eModeType::Login);
    field = Manual(eModeType::OpenField);
  }
  ManualMode* Manual(eModeType mode) {
    ManualMode* m = testsupport::UseModeObject<ManualMode>(mode);
    m->log = &stand.log;
    return m;
  }
  GMainModeMgr& Modes() { return *GMainModeMgr::Get(); }
  // Into Login at the run's start, finished.
  void StartInLogin() {
    // The first change of a run opens no page, so reporting the begin is enough to finish it. The
    // log is then cleared, and each test sees only its own calls.
    ASSERT_TRUE(Modes().ChangeMode(eModeType::Login, false));
    login->FinishBegin();
    ASSERT_TRUE(Modes().IsModeChangeFinish());
    stand.log.clear();
  }

  startuptest::StandIns stand;
  ManualMode* login = nullptr;
  ManualMode* field = nullptr;
};

TEST_F(GMainModeMgrTest, TheFirstChangeOpensNoPageAndLaterOnesRunBehindOne) {
  EXPECT_EQ(Modes().GetCurrentMode(), eModeType::None);
  EXPECT_FALSE(Modes().IsModeChangeFinish());
  ASSERT_TRUE(Modes().ChangeMode(eModeType::Login, false));
  // No page: the new mode is current at once and begins with its data.
  EXPECT_EQ(Modes().GetCurrentMode(), eModeType::Login);
  EXPECT_THAT(stand.log, ElementsAre("ManualMode.Login OnBegin false"));
  EXPECT_FALSE(Modes().IsModeChangeFinish());
  login->FinishBegin();
  EXPECT_TRUE(Modes().IsModeChangeFinish());
  // No page was opened, so none is closed.
  EXPECT_THAT(stand.log, ElementsAre("ManualMode.Login OnBegin false", "Login OnModeStart"));

  // The next change waits for its page, ends the old mode while the new one is
  // already current, then begins the new one; the page closes; the mode starts.
  stand.log.clear();
  // With autoOpen off the page stays at its start until the test calls OpenPage, which lets the
  // state before the switch be checked.
  stand.loading->autoOpen = false;
  EXPECT_FALSE(stand.camera->IsChangeMode());
  ASSERT_TRUE(Modes().ChangeMode(eModeType::OpenField));
  EXPECT_THAT(stand.log, ElementsAre("Loading.Start"));
  EXPECT_TRUE(stand.camera->IsChangeMode());
  // The switch happens when the page has opened, not when the change is asked for, so Login is
  // still current here.
  EXPECT_EQ(Modes().GetCurrentMode(), eModeType::Login);
  ASSERT_TRUE(stand.loading->OpenPage());
  EXPECT_TRUE(login->ended);
  // Read from inside OnEnd: the old mode already sees OpenField as current while it ends, so its
  // clean-up can't rely on GetCurrentMode to name itself.
  EXPECT_EQ(login->currentAtEnd, eModeType::OpenField);
  EXPECT_EQ(Modes().GetOldMode(), eModeType::Login);
  EXPECT_FALSE(field->begun);
  login->FinishEnd();
  EXPECT_TRUE(field->begun);
  field->FinishBegin();
  // Both modes have reported, but the change counts as finished only after ClosePage, and
  // OnModeStart waits for that too.
  EXPECT_FALSE(Modes().IsModeChangeFinish());  // the page still closes
  ASSERT_TRUE(stand.loading->ClosePage());
  EXPECT_TRUE(Modes().IsModeChangeFinish());
  EXPECT_THAT(stand.log,
              ElementsAre("Loading.Start", "Login OnEnd", "ManualMode.OpenField OnBegin", "Loading.End", "OpenField OnModeStart"));
}

TEST_F(GMainModeMgrTest, AChangeAskedForDuringAnotherIsRefusedAndTouchesNothing) {
  StartInLogin();
  stand.loading->autoOpen = false;
  // At each moment of a running change: page opening, old mode ending, new mode
  // beginning, page closing.
  const std::vector<std::string> moments = {"page opening", "old mode ending", "new mode beginning", "page closing"};
  // Each round makes a full change, so the direction alternates: Login to OpenField in round 0,
  // back to Login in round 1, and so on. The index says how many steps are done before the second
  // request arrives.
  for (size_t moment = 0; moment < moments.size(); ++moment) {
    SCOPED_TRACE(moments[moment]);
    ManualMode* from = Modes().GetCurrentMode() == eModeType::Login ? login : field;
    ManualMode* to = from == login ? field : login;
    // The mode objects live through all four rounds, so flags left by an earlier round are cleared
    // first.
    from->ended = to->begun = false;
    eModeType target = to == login ? eModeType::Login : eModeType::OpenField;
    ASSERT_TRUE(Modes().ChangeMode(target, false));
    // The steps add up. At index 2, for example, the page has opened and the old mode has ended,
    // so the new mode is in the middle of its begin.
    if (moment >= 1) stand.loading->OpenPage();
    if (moment >= 2) from->FinishEnd();
    if (moment >= 3) to->FinishBegin();
    // The running change has a task group of its own at this moment.
    GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("RunningChange", nullptr);
    // The group serves as a marker: if the refused request cleared the tasks, the lookup further
    // down would no longer find this same pointer.
    ASSERT_NE(group, nullptr);
    const size_t logged = stand.log.size();
    m_console->Clear();

    EXPECT_FALSE(Modes().ChangeMode(eModeType::Login, true));
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "already change state."));
    EXPECT_EQ(stand.log.size(), logged);  // no page, no camera, no mode call
    EXPECT_EQ(GTaskMgr::Get()->FindGroup("RunningChange"), group);
    // The old mode is already the one being left while the page is still opening, even though the
    // current mode has not switched yet.
    EXPECT_EQ(Modes().GetOldMode(), from == login ? eModeType::Login : eModeType::OpenField);

    // The running change goes on to its end.
    if (moment < 1) stand.loading->OpenPage();
    // These conditions mirror the ones above, so each step runs exactly once per round. At index 2
    // only the begin and the closing page remain.
    if (moment < 2) from->FinishEnd();
    if (moment < 3) to->FinishBegin();
    stand.loading->ClosePage();
    EXPECT_TRUE(Modes().IsModeChangeFinish());
    EXPECT_EQ(Modes().GetCurrentMode(), target);
    EXPECT_FALSE(stand.loading->pageUp);
    // Drops the marker group so that the next round can make one under the same name.
    GTaskMgr::Get()->Clear();
  }
}

TEST_F(GMainModeMgrTest, AChangeToAModeWithoutObjectIsRefusedBeforeAnyPage) {
  StartInLogin();
  Modes().GetStateCtrl().RemoveState(eModeType::BattleField);  // a mode whose object is gone
  // Covers the two enum bounds, a valid mode whose object was removed, and a number outside the
  // enum. ToString must cope with that number as well, since the warning text is built from it.
  for (eModeType mode : {eModeType::None, eModeType::Max, eModeType::BattleField, static_cast<eModeType>(99)}) {
    SCOPED_TRACE(ToString(mode));
    m_console->Clear();
    EXPECT_FALSE(Modes().ChangeMode(mode));
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "State Find Fail. " + ToString(mode)));
    EXPECT_TRUE(stand.log.empty());
    EXPECT_EQ(Modes().GetCurrentMode(), eModeType::Login);
    // The refusal leaves the finished state as it was, so a caller that waits on
    // IsModeChangeFinish is not held up.
    EXPECT_TRUE(Modes().IsModeChangeFinish());
  }
  // And the next change runs as usual.
  EXPECT_TRUE(Modes().ChangeMode(eModeType::OpenField));
}

TEST_F(GMainModeMgrTest, TheServersChangeDuringAChangeRunsWhenThatOneEnds) {
  StartInLogin();
  stand.loading->autoOpen = false;
  ASSERT_TRUE(Modes().ChangeMode(eModeType::OpenField));
  Modes().GetStateCtrl().RemoveState(eModeType::ArenaField);
  // The mode object is looked up when the request arrives, so a request that could not run is
  // refused at once and is not kept.
  EXPECT_FALSE(Modes().RequestModeByServer(eModeType::ArenaField));  // no mode object
  EXPECT_TRUE(Modes().RequestModeByServer(eModeType::Login));
  // Only one request is kept. Login was accepted just before, yet it never starts from that
  // request, because OpenField takes its place.
  EXPECT_TRUE(Modes().RequestModeByServer(eModeType::OpenField));  // the later request replaces the kept one
  EXPECT_EQ(Modes().GetPendingServerMode(), eModeType::OpenField);
  stand.loading->OpenPage();
  login->FinishEnd();
  // The first change has already begun OpenField, so the flag is reset to make the second begin
  // visible.
  field->begun = false;
  stand.log.clear();
  field->FinishBegin();
  stand.loading->ClosePage();
  // The first change has finished and the kept one starts at once: OpenField again.
  EXPECT_THAT(stand.log, ElementsAre("Loading.End", "OpenField OnModeStart", "Loading.Start"));
  // The kept request is emptied as its change starts, so it can't run a second time when that
  // change ends.
  EXPECT_FALSE(Modes().GetPendingServerMode().has_value());
  EXPECT_FALSE(Modes().IsModeChangeFinish());
  stand.loading->OpenPage();
  // Old and new mode are the same object here. A change to the current mode still runs in full,
  // with an end followed by a begin.
  field->FinishEnd();
  EXPECT_TRUE(field->begun);
  field->FinishBegin();
  stand.loading->ClosePage();
  EXPECT_TRUE(Modes().IsModeChangeFinish());
  // With no change running the server's change starts at once.
  stand.loading->autoOpen = true;
  EXPECT_TRUE(Modes().RequestModeByServer(eModeType::Login));
  EXPECT_TRUE(login->begun);
}

TEST_F(GMainModeMgrTest, TheModeGetsItsFramesOnlyOnceTheChangeHasFinished) {
  ASSERT_TRUE(Modes().ChangeMode(eModeType::Login, false));
  Step(3);
  // Login is already current but has not reported its begin, so three frames pass without an
  // update.
  EXPECT_EQ(login->updates, 0);
  login->FinishBegin();
  Step(3);
  EXPECT_EQ(login->updates, 3);
  EXPECT_EQ(login->lateUpdates, 3);
  stand.loading->autoOpen = false;
  Modes().ChangeMode(eModeType::OpenField);
  stand.loading->OpenPage();
  login->FinishEnd();
  Step(2);
  EXPECT_EQ(field->updates, 0);
  // The count stays at 3: once a change is running, the mode being left gets no frames either.
  EXPECT_EQ(login->updates, 3);
  field->FinishBegin();
  stand.loading->ClosePage();
  Step(2);
  EXPECT_EQ(field->updates, 2);
}

TEST_F(GMainModeMgrTest, QueriesFollowTheCurrentMode) {
  struct Case {
    eModeType mode;
    bool revive, preprocess;
  };
  // Revive is allowed in BattleField, RaidField, TrainField and WeekdayField but not in OpenField,
  // PVPField or ArenaField. Preprocess holds for IntroMovie and CharacterSelect only.
  const Case cases[] = {
      {eModeType::Login, false, false},       {eModeType::IntroMovie, false, true},
      {eModeType::CharacterSelect, false, true}, {eModeType::OpenField, false, false},
      {eModeType::BattleField, true, false},  {eModeType::RaidField, true, false},
      {eModeType::TrainField, true, false},   {eModeType::PVPField, false, false},
      {eModeType::WeekdayField, true, false}, {eModeType::ArenaField, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.mode));
    ASSERT_TRUE(testsupport::EnterInstantMode(c.mode));
    EXPECT_TRUE(Modes().IsGameMode());
    EXPECT_TRUE(Modes().IsEqualMode(c.mode));
    EXPECT_EQ(Modes().IsAllowRevive(), c.revive);
    EXPECT_EQ(Modes().IsModePreprocess(), c.preprocess);
    EXPECT_EQ(Modes().IsOpenFieldMode(), c.mode == eModeType::OpenField);
    EXPECT_EQ(Modes().IsBattleFieldMode(), c.mode == eModeType::BattleField);
    EXPECT_TRUE(Modes().CanMove());
    EXPECT_FALSE(Modes().IsCombatField());
  }
  m_console->Clear();
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  // Outside a combat field the result is not passed on; the call ends in a warning that names the
  // current mode.
  Modes().OnGameResult({});
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "current mode is not combatfield. OpenField"));
}

TEST_F(GMainModeMgrTest, TheLoadingPageFollowsTheFieldBeingEntered) {
  InstallMasterData({"masterdata/lang.sql", "masterdata/content_fields.sql"},
                    "DELETE FROM Field; "
                    "INSERT INTO Field (ID, FieldType) VALUES (1, 1), (2, 2), (3, 3), (4, 4), (5, 5), (6, 6), (9, 9);");
  struct Case {
    int32_t field;
    eModeType mode;
    Type_Loading page;
  };
  // Each inserted row has the same number as ID and FieldType, so the field column can be read as
  // the type. Field 0 has no row and falls back to Tiploading, as types 3, 4 and 9 do. The last
  // case shows that the mode counts too: field 5 gives PVPLoading in OpenField but ScenarioLoading
  // for CharacterSelect.
  const Case cases[] = {
      {0, eModeType::OpenField, Type_Loading::Tiploading},         {1, eModeType::OpenField, Type_Loading::ScenarioLoading},
      {2, eModeType::OpenField, Type_Loading::CardLoading},        {3, eModeType::OpenField, Type_Loading::Tiploading},
      {4, eModeType::OpenField, Type_Loading::Tiploading},         {5, eModeType::OpenField, Type_Loading::PVPLoading},
      {6, eModeType::OpenField, Type_Loading::ArenaLoading},       {9, eModeType::OpenField, Type_Loading::Tiploading},
      {5, eModeType::CharacterSelect, Type_Loading::ScenarioLoading},
  };
  // Login uses up the first change of the run, which opens no page, so each case below is a later
  // change.
  testsupport::EnterInstantMode(eModeType::Login);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + ToString(c.mode));
    // The field must be set before the mode is entered, because the page is chosen from the field
    // being entered.
    GUserDataMgr::Get()->SetCurrentField(c.field, 0);
    ASSERT_TRUE(testsupport::EnterInstantMode(c.mode));
    EXPECT_EQ(Modes().GetLoadingType(), c.page);
  }
}

TEST_F(GMainModeMgrTest, CleanupFreesTheWorldInOrder) {
  // A missile in flight.
  const std::string effects = engine::Application::dataPath() + "/Resources/Effects";
  std::filesystem::create_directories(effects);
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(effects + "/EF_Bolt.prefab", R"({"root": {"name": "EF_Bolt"}})"));
  // Set before the shot, which needs the prefab just written under Resources/Effects.
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
  GProjectileMgr* projectiles = GProjectileMgr::Get();
  ASSERT_NE(projectiles->Shot(std::string("Effects/EF_Bolt"), engine::Vector3::one(), engine::Vector3::zero(),
                              engine::Vector3(100, 0, 0), 1, eEaseType::Linear, GProjectile::eType::Common, nullptr, {}),
            nullptr);
  Step();
  // Confirms that the flight is held by one tween; without this, the zero count after the cleanup
  // would prove nothing.
  ASSERT_EQ(GTweenerMgr::Get()->Count(), 1u);
  Phase::GPhaseFrameMgr::Get()->AddBossIndex(2002);
  Phase::GPhaseFrameMgr::Get()->AddPreLoadScene("Cinema_A");
  Tutorial::GTutorialFrameMgr::Get()->AddBossIndex(2002);
  // Gives the stage entry an update info, so that the null result after the cleanup shows a real
  // change.
  GEntryCommonStageMgr::Get()->UpdateStageInfo.emplace();
  Modes().CleanupRes();
  // The cleanup works on the world's managers alone: no page is opened and no mode is called.
  EXPECT_TRUE(stand.log.empty());
  EXPECT_EQ(Tutorial::GTutorialFrameMgr::Get()->GetBossIndex(), 0);  // the tutorial frames' lists go too
  EXPECT_EQ(GEntryCommonStageMgr::Get()->GetUpdateInfo(), nullptr);  // the stage entry goes too
  // The phase frames' lists go with the field.
  EXPECT_EQ(Phase::GPhaseFrameMgr::Get()->GetBossIndex(), 0);
  EXPECT_TRUE(Phase::GPhaseFrameMgr::Get()->GetPreLoadScene().empty());
  EXPECT_EQ(GTweenerMgr::Get()->Count(), 0u);
  // The missile's own record must go along with its tween.
  EXPECT_TRUE(projectiles->GetDatas().empty());
}

}  // namespace
