// The card-battle field modes on built-in scenes and a master-data database:
// their mode objects and loading group, the waiting text of the start, the
// field state that gates movement, the results by kind and the end.

#include <gmock/gmock.h>

#include <filesystem>

#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "combat/GCombatWindows.h"
#include "stage/GStageWindows.h"
#include "ui/bind/GUIStageWindows.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "core/GSingletoneMgr.h"
#include "core/GTaskMgr.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "masterdata/types/Type_Chat.h"
#include "masterdata/types/Type_Field.h"
#include "net/protocol/records/SocialMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "player/GUserDataMgr.h"
#include "player/social/GChatMgr.h"
#include "app/GClientStartup.h"
#include "startup/GMainModeMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/StartupStandIns.h"
#include "startup/modes/GModeCombatField.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/fade/GUIWndFade.h"
#include "ui/hud/headup/GUIWndHeadup.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "world/objects/GObjectMgr.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "world/touch/GTouchCtrl.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Field = GModeCombatField::eFieldState;

// The fixture makes this the current field, so the battle kinds load this row of kFields. Its id
// comes back as "LevelName=9200" in the task list and its MapPrefab as "Cave_Deep" in the loaded
// scenes; changing the id means changing both expectations.
constexpr int32_t kCave = 9200;
// Each MapPrefab here needs a scene file of the same name, which SetUp writes. A new row with
// another map needs its name added to that list as well.
const char* const kFields = R"(
INSERT INTO "Field" ("ID", "StageName", "FieldType", "MapPrefab", "CameraType") VALUES
  (9100, 'Town', 1, 'Field_Town', 1),
  (9200, 'Cave', 2, 'Cave_Deep', 1),
  (120001, 'Tutorial', 10, 'Tutorial_Map', 1);
)";

// Each mode is paired with the class name its mode object must report. TutorialField is not listed
// although it also counts as a combat field; the camera animation test covers it.
const std::pair<eModeType, const char*> kKinds[] = {
    {eModeType::BattleField, "GModeBattleField"}, {eModeType::RaidField, "GModeRaidField"},
    {eModeType::TrainField, "GModeTrainField"},   {eModeType::PVPField, "GModePvPField"},
    {eModeType::WeekdayField, "GModeWeekdayField"}, {eModeType::ArenaField, "GModeArenaField"},
};

// The result window's shows: "field type, record kind" ("none" for no record).
struct ResultWindows : GCombatWindows {
  // Turns the variant into a std::any so that RecordKind can name both what a mode passed on and
  // what a test case handed in. An entry reads, for example, "GUIWindowBattleResultMain
  // WeekdayField none".
  void ShowBattleResult(Type_Field field, const BattleResultRecord& record) override {
    const std::any held = std::visit(
        [](const auto& r) -> std::any {
          // An empty variant has to become an empty any. Wrapped as a value, std::monostate would
          // make has_value() true and RecordKind would answer "other" instead of "none".
          if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::monostate>)
            return {};
          else
            return r;
        },
        record);
    shown.push_back("GUIWindowBattleResultMain " + ToString(field) + " " + RecordKind(held));
  }
  // The pointer form of any_cast gives null for another type instead of throwing, so the types can
  // be tried in turn. The match is exact. NDPvpResult is not tried and gives "other", which
  // appears only in a trace label because the duel shows no result window.
  static std::string RecordKind(const std::any& r) {
    if (!r.has_value()) return "none";
    if (std::any_cast<NDGameResult>(&r)) return "NDGameResult";
    if (std::any_cast<NDTrainResult>(&r)) return "NDTrainResult";
    if (std::any_cast<NDRaidResult>(&r)) return "NDRaidResult";
    if (std::any_cast<NDWeekDayResult>(&r)) return "NDWeekDayResult";
    if (std::any_cast<NDArenaResult>(&r)) return "NDArenaResult";
    return "other";
  }
  // Entries pile up in call order over a whole test, so a test clears the list just before the
  // result it wants to look at.
  std::vector<std::string> shown;
};

class CombatFieldTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    GClientStartup::RegisterSubsystems();
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_fields.sql", "masterdata/content_units.sql"}, kFields);
    stand.Bind();
    stand.avatar->arriveAtOnce = true;
    GCombatWindows::Borrow(results);
    std::filesystem::create_directories(engine::Application::dataPath() + "/Scenes");
    // The list mixes the maps named in kFields with the scenes of the modes themselves, which are
    // named like ToString(mode). Entering a combat field loads one of each, so a new mode under
    // test needs its own entry here.
    for (const char* scene : {"Field_Town", "Cave_Deep", "OpenField", "BattleField", "RaidField", "TrainField",
                              "PVPField", "WeekdayField", "ArenaField", "Tutorial_Map", "TutorialField"})
      Scene(scene);
    GUserDataMgr::Get()->SetCurrentField(kCave, 1);
  }
  // Writes a scene with a single root, for example "Cave_DeepRoot" for "Cave_Deep". A failed
  // ASSERT leaves only this helper: the failure is recorded, but the loop in SetUp goes on to the
  // next scene.
  void Scene(const std::string& name) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Application::dataPath() + "/Scenes/" + name + ".scene",
                                                  R"({"roots": [{"name": ")" + name + R"(Root"}]})"));
  }
  GMainModeMgr& Modes() { return *GMainModeMgr::Get(); }
  // The first test checks this pointer for null for the kinds in kKinds; the other tests use it
  // unchecked.
  GModeCombatField* Mode(eModeType mode) { return Modes().GetStateCtrl().Find<GModeCombatField>(mode); }
  // Steps until the running change has finished.
  bool Finish() {
    return StepUntil([&] { return Modes().IsModeChangeFinish(); }, 90);
  }
  // A refused change returns false without stepping. Calling Finish() regardless could report
  // success for an earlier change that had already finished.
  bool Enter(eModeType mode) { return Modes().ChangeMode(mode) && Finish(); }

  startuptest::StandIns stand;
  ResultWindows results;
};

TEST_F(CombatFieldTest, EachKindBeginsWithTheTenTasksAndCountsAsACombatField) {
  testsupport::InstallInterfaceTemplates();  // the fade window the begin loads
  for (const auto& [mode, className] : kKinds) {
    SCOPED_TRACE(className);
    ASSERT_NE(Mode(mode), nullptr);
    EXPECT_EQ(Mode(mode)->GetModeClassName(), className);
    // Going back to the open field before each kind makes the IsCombatField() check below start
    // from false, so the later true comes from this kind's own begin.
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    GUIMgr::Get()->CloseUI<GUIWndFade>(true);  // each begin loads its own
    Step(2);
    // The old fade window must be gone here. Otherwise the one found after the change could be
    // left over from the previous kind and would prove nothing about this begin.
    ASSERT_EQ(GUIMgr::Get()->GetUI<GUIWndFade>(), nullptr);
    EXPECT_FALSE(Modes().IsCombatField());
    ASSERT_TRUE(Modes().ChangeMode(mode));
    // The group is looked up straight after the change is requested and before Finish() steps it,
    // while its task list is still complete.
    GTaskGroup* group = GTaskMgr::Get()->FindGroup(GModeCombatField::kGroupName);
    ASSERT_NE(group, nullptr);
    std::vector<std::string> tasks;
    for (const auto& task : group->AddTaskList) tasks.push_back(task->DebugString());
    const std::string hook = "GTask_ExecuteFunc(), count=1";
    // Order and number both count: the field load, the start, five hooks, the cinema load and two
    // more hooks make the ten tasks. The hooks print the same text, so this fixes their places
    // around the cinema load but not which function each one runs.
    EXPECT_THAT(tasks, ElementsAre("GTask_LoadingField(), LevelName=9200", "GTask_CombatFieldStart()", hook, hook, hook,
                                   hook, hook, "GTask_CinemaLoadingField()", hook, hook));
    EXPECT_EQ(group->TotalAmount, 10000);
    ASSERT_TRUE(Finish());
    // The mode's own scene beside the field's map.
    EXPECT_THAT(GSceneSettingMgr::Get()->GetLoadedSceneList(), ElementsAre("Cave_Deep", ToString(mode)));
    EXPECT_TRUE(Modes().IsCombatField());
    EXPECT_TRUE(Modes().CanTouchMove());
    // The fade window is made ready for the field's steps, hidden.
    ASSERT_NE(GUIMgr::Get()->GetUI<GUIWndFade>(), nullptr);
    EXPECT_FALSE(GUIMgr::Get()->IsVisible<GUIWndFade>());
  }
}

TEST_F(CombatFieldTest, TheWaitingTextTellsWhoIsAwaited) {
  struct Case {
    eModeType mode;
    bool party;
    const char* text;
  };
  // The first text says that the opponent's connection is awaited, the second that the party
  // members' connection is awaited. They are compared whole, so they must match the shown text
  // exactly.
  const char* opponent = "상대방의 접속을 기다리는 중입니다.";
  const char* members = "파티원의 접속을 기다리는 중입니다.";
  // For the duel and the arena the party makes no difference. The other kinds name the party
  // members only when the avatar is in a party, and alone they leave no message at all.
  const Case cases[] = {
      {eModeType::PVPField, false, opponent},     {eModeType::PVPField, true, opponent},
      {eModeType::ArenaField, false, opponent},   {eModeType::ArenaField, true, opponent},
      {eModeType::BattleField, true, members},    {eModeType::RaidField, true, members},
      {eModeType::TrainField, true, members},     {eModeType::WeekdayField, true, members},
      {eModeType::BattleField, false, ""},        {eModeType::RaidField, false, ""},
      {eModeType::TrainField, false, ""},         {eModeType::WeekdayField, false, ""},
  };
  GAvatar* avatar = stand.avatar->Make();
  ASSERT_NE(avatar, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.mode) + (c.party ? " in a party" : " alone"));
    // One avatar serves all cases, so the party has to be cleared explicitly: the arena case
    // without a party follows a duel case with one.
    if (c.party) avatar->PartyEnter(std::make_shared<NDGroupUpdate>());
    else avatar->PartyClear();
    GSingletoneMgr::Get()->Remove(GSystemMessageBox::Get());  // forgets the last text
    // The start is called directly on the mode object, without entering the mode, so the text
    // depends only on the kind and the avatar's party.
    Mode(c.mode)->OnModeStart();
    EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), c.text);
  }
}

TEST_F(CombatFieldTest, MovementIsAllowedOnlyWhileTheBattleIsPlayed) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GModeCombatField* battle = Mode(eModeType::BattleField);
  EXPECT_EQ(battle->GetFieldState(), Field::None);
  // The mode object outlives a visit. The first visit begins with None and the second with the
  // Finish left by the first, and movement has to be blocked before the start in both.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    // The field has loaded; the page still covers it, so the start has not run.
    stand.loading->autoOpen = false;
    ASSERT_TRUE(Modes().ChangeMode(eModeType::BattleField));
    ASSERT_TRUE(stand.loading->OpenPage());
    // With autoOpen off the test moves the page itself: it opens the page, waits until the load
    // asks for it to close, and then holds that moment to look at the state before the start.
    StepUntil([&] { return stand.loading->pendingClose; }, 90);
    ASSERT_TRUE(stand.loading->pendingClose);
    EXPECT_EQ(battle->GetFieldState(), visit == 0 ? Field::None : Field::Finish);
    EXPECT_FALSE(Modes().CanMove());
    EXPECT_FALSE(Modes().IsCombatFieldPlay());
    // Closing the page is what runs the start, so the state is already Play on the next line
    // without another step.
    ASSERT_TRUE(stand.loading->ClosePage());
    EXPECT_EQ(battle->GetFieldState(), Field::Play);
    EXPECT_TRUE(Modes().CanMove());
    EXPECT_TRUE(Modes().IsCombatFieldPlay());
    // The result ends play; the hand's game start would bring it back.
    Modes().OnGameResult(std::any(NDGameResult{}));
    EXPECT_EQ(battle->GetFieldState(), Field::Finish);
    EXPECT_FALSE(Modes().CanMove());
    EXPECT_FALSE(Modes().IsCombatFieldPlay());
    // Only the first visit tries the way back from Finish to Play. It then sends a second result,
    // because the next visit expects to find Finish.
    if (visit == 0) {
      Modes().OnBattleFieldPlay();
      EXPECT_TRUE(Modes().CanMove());
      Modes().OnGameResult(std::any(NDGameResult{}));
    }
    // Loading pages must open by themselves again before the next change, since nothing below
    // drives them by hand.
    stand.loading->autoOpen = true;
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    EXPECT_TRUE(Modes().CanMove());
  }
  // Another kind after its result: only a battle field stops movement.
  ASSERT_TRUE(Enter(eModeType::RaidField));
  Modes().OnGameResult(std::any(NDRaidResult{}));
  EXPECT_EQ(Mode(eModeType::RaidField)->GetFieldState(), Field::Finish);
  EXPECT_TRUE(Modes().CanMove());
  Modes().OnBattleFieldPlay();  // not a battle field: nothing
  EXPECT_EQ(Mode(eModeType::RaidField)->GetFieldState(), Field::Finish);
}

TEST_F(CombatFieldTest, EachKindShowsItsResultWithItsOwnRecordOnly) {
  struct Case {
    eModeType mode;
    std::any record;
    std::vector<std::string> shown;
  };
  const std::string window = "GUIWindowBattleResultMain ";
  // A record of the wrong type is dropped but the window still opens: a weekday field given an
  // NDGameResult shows "WeekdayField none". The duel opens no result window even with its own
  // record.
  const Case cases[] = {
      {eModeType::BattleField, NDGameResult{}, {window + "BattleField NDGameResult"}},
      {eModeType::BattleField, std::any(), {window + "BattleField none"}},
      {eModeType::RaidField, NDRaidResult{}, {window + "RaidField NDRaidResult"}},
      {eModeType::TrainField, NDTrainResult{}, {window + "TrainField NDTrainResult"}},
      {eModeType::PVPField, NDPvpResult{}, {}},
      {eModeType::WeekdayField, NDWeekDayResult{}, {window + "WeekdayField NDWeekDayResult"}},
      {eModeType::WeekdayField, NDGameResult{}, {window + "WeekdayField none"}},
      {eModeType::ArenaField, NDArenaResult{}, {window + "ArenaField NDArenaResult"}},
      {eModeType::ArenaField, NDGameResult{}, {window + "ArenaField none"}},
  };
  testsupport::InstallInterfaceTemplates();  // the head-up window and the hand
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.mode) + " " + ResultWindows::RecordKind(c.record));
    ASSERT_TRUE(Enter(c.mode));
    GUIWndHeadup* headup = GUIMgr::Get()->ShowUI<GUIWndHeadup>();
    StepUntil([&] { return !GUIMgr::Get()->IsShowPending(headup); }, 5);
    ASSERT_TRUE(GUIMgr::Get()->IsVisible<GUIWndHeadup>());
    // The head-up window and the hand must both be showing before the result; otherwise the checks
    // that they are gone afterwards would pass without the result doing anything.
    ASSERT_TRUE(GUICardMgr::Get()->GetHost() && GUICardMgr::Get()->GetHost()->gameObject()->activeSelf());
    results.shown.clear();
    Modes().OnGameResult(c.record);
    // This is checked before any step, so the result window has to be asked for within the call
    // itself. The closing windows get two steps first.
    EXPECT_EQ(results.shown, c.shown);
    EXPECT_EQ(Mode(c.mode)->GetFieldState(), Field::Finish);
    // Every kind, the duel's too, takes the head-up window and the hand away.
    Step(2);
    EXPECT_FALSE(GUIMgr::Get()->IsVisible<GUIWndHeadup>());
    EXPECT_FALSE(GUICardMgr::Get()->GetHost()->gameObject()->activeSelf());
  }
  // Outside a combat field a result changes nothing.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  results.shown.clear();
  Modes().OnGameResult(std::any(NDGameResult{}));
  EXPECT_THAT(results.shown, IsEmpty());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "current mode is not combatfield. OpenField"));
}

TEST_F(CombatFieldTest, AWinDuringAutoPlayMovesItToItsResultStateAndALossLeavesIt) {
  struct Case {
    eModeType mode;
    std::any record;
    eGAutoPlayState after;
  };
  // Works on a copy of the record and returns it with Success set. The losing cases pass the
  // default record and so rely on Success starting as false.
  auto won = [](auto record) {
    record.Success = true;
    return std::any(record);
  };
  using S = eGAutoPlayState;
  // The training window whose start the training selection asks for.
  testsupport::InstallInterfaceTemplates();
  GStageWindows::Bind(std::make_shared<GUIStageWindows>());
  const Case cases[] = {
      {eModeType::BattleField, won(NDGameResult{}), S::StageResult},
      {eModeType::BattleField, NDGameResult{}, S::StagePlay},
      {eModeType::BattleField, std::any(), S::StagePlay},  // no record: a failure
      {eModeType::TrainField, won(NDTrainResult{}), S::TrainResult},
      {eModeType::TrainField, NDTrainResult{}, S::TrainPlay},
      {eModeType::TrainField, std::any(), S::TrainPlay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.mode) + " " + ResultWindows::RecordKind(c.record));
    // A new auto play each time: its machine leaves a stage only through the open field.
    if (GAutoPlayMgr::IsSafe()) GSingletoneMgr::Get()->Remove(GAutoPlayMgr::Get());
    Step();
    GAutoPlayMgr* play = GAutoPlayMgr::Get();
    // Auto play chose the stage in the open field; the field's begin moves it to play.
    const bool train = c.mode == eModeType::TrainField;
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    ASSERT_TRUE(Finish());
    if (train) {
      GUIWindowTrainMode* window = GUIMgr::Get()->ShowUI<GUIWindowTrainMode>();
      StepUntil([&] { return !GUIMgr::Get()->IsShowPending(window); }, 5);
      ASSERT_TRUE(window->IsVisible());
    }
    // Auto play is put into its select state while still in the open field, and entering the field
    // must then move it on to play. For training, the window shown above has to be visible by now.
    play->OnModeChangeType(train ? S::TrainSelect : S::StageSelect);
    ASSERT_TRUE(Enter(c.mode));
    // Pins the starting state. Without it, a losing case that expects the play state could not be
    // told from an auto play that never got there.
    ASSERT_EQ(play->GetCurrentState(), train ? S::TrainPlay : S::StagePlay);
    // The result goes straight to the mode object instead of through the mode manager as in the
    // other tests.
    Mode(c.mode)->OnGameResult(c.record);
    EXPECT_EQ(play->GetCurrentState(), c.after);
    play->StopAutoPlay();
  }
  // Without auto play a win moves nothing.
  ASSERT_TRUE(Enter(eModeType::BattleField));
  Mode(eModeType::BattleField)->OnGameResult(won(NDGameResult{}));
  EXPECT_FALSE(GAutoPlayMgr::Get()->IsStart());
}

TEST_F(CombatFieldTest, LeavingACombatFieldRestoresTheChatChannelAndKeepsTheAvatar) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  // Guild is chosen because it differs from the Battle channel the field switches to, so both the
  // switch and the return can be seen.
  GChatMgr::Get()->SetChatShowType(Type_Chat::Guild);
  ASSERT_TRUE(Enter(eModeType::BattleField));
  EXPECT_EQ(GChatMgr::Get()->GetChatShowType(), Type_Chat::Battle);
  ASSERT_NE(GObjectMgr::Get()->Find(stand.avatar->objectId), nullptr);
  // Puts an entry into the tutorial frames before leaving, so that the index of 0 read afterwards
  // shows the lists were emptied.
  Tutorial::GTutorialFrameMgr::Get()->AddBossIndex(3003);
  stand.log.clear();
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  EXPECT_EQ(GChatMgr::Get()->GetChatShowType(), Type_Chat::Guild);
  EXPECT_NE(GObjectMgr::Get()->Find(stand.avatar->objectId), nullptr);
  EXPECT_EQ(Tutorial::GTutorialFrameMgr::Get()->GetBossIndex(), 0);  // the tutorial frames' lists are cleared
}

TEST_F(CombatFieldTest, ACameraAnimationTakesTheTouchesForItsLength) {
  for (eModeType mode : {eModeType::BattleField, eModeType::TutorialField}) {
    SCOPED_TRACE(ToString(mode));
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    ASSERT_TRUE(Enter(mode));
    EXPECT_TRUE(Modes().IsCombatField());
    // Touches must be on before the animation starts, or the check that it turns them off would
    // prove nothing. The start and end calls come as a pair, and the end has to give the touches
    // back.
    ASSERT_TRUE(GTouchCtrl::Get()->GetActive());
    Modes().OnStartCameraAnimation();
    EXPECT_FALSE(GTouchCtrl::Get()->GetActive());
    Modes().OnEndCameraAnimation();
    EXPECT_TRUE(GTouchCtrl::Get()->GetActive());
  }
}

}  // namespace
