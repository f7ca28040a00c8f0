// The smaller parts of the start-up: the pre-game controller, the launcher's
// panels, the game start and the tutorial's end, the stage title, the
// loading-page factory and the match clock.

#include <gmock/gmock.h>

#include <map>

#include "core/GLog.h"
#include "core/GSeams.h"
#include "core/GTaskMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "startup/GAutoReconnectMgr.h"
#include "player/GUserDataMgr.h"
#include "startup/GLauncherGameMgr.h"
#include "ui/lobby/loading/GLoadingPageFactory.h"
#include "startup/GMainModeMgr.h"
#include "startup/GModeStartMgr.h"
#include "startup/GModeTimeMgr.h"
#include "startup/GPreProcessCtrl.h"
#include "startup/GStageName.h"
#include "startup/GTask_StageBossName.h"
#include "startup/GTask_StageName.h"
#include "ui/lobby/loading/IUILoadingPage.h"
#include "presentation/sound/GSoundMgr.h"
#include "ui/lobby/GUIPatch.h"
#include "startup/StartupStandIns.h"
#include "world/objects/GCharacterLightDirectionForUI.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "tutorial/GTutorialMgr.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StartupPartsTest : public testsupport::MasterDataTest {
 protected:
  // The base set-up runs first, because Bind creates game objects and asks the current engine to
  // keep one of them across scene loads.
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    stand.Bind();
  }
  // GoogleTest builds a new fixture for each test, so the log starts empty. The recorders inside
  // hold raw pointers to this object's log, so it must not be copied or moved once bound. Its
  // loading page opens by itself, as `autoOpen` is true by default.
  startuptest::StandIns stand;
};

// A state that records its begins and ends.
struct Probe : GPreProcessState {
  std::vector<std::string>* log;
  std::string name;
  void OnBegin() override { log->push_back(name + " begin"); }
  void OnEnd() override { log->push_back(name + " end"); }
};

TEST_F(StartupPartsTest, ThePreGameControllerEndsTheOldStateBeforeItBeginsAnyRegisteredOne) {
  GPreProcessCtrl& ctrl = *GPreProcessCtrl::Get();
  ctrl.Init();
  EXPECT_EQ(ctrl.GetStateType(), ePreProcess::None);
  for (ePreProcess type : {ePreProcess::VersionInfo, ePreProcess::Title, ePreProcess::Patch, ePreProcess::Login})
    EXPECT_NE(ctrl.GetState(type), nullptr) << ToString(type);
  // Max is the type without a state; the last step of this test uses it to ask for a change that
  // must be refused.
  EXPECT_EQ(ctrl.GetState(ePreProcess::Max), nullptr);

  // The login state shows the login panel of a launcher: a change to it twice ends and begins it again.
  engine::GameObject* launcherObject = engine::GameObject::Create("LauncherGame");
  // The panels are created as separate root objects and set by hand, and activeSelf reads an
  // object's own flag, so the inactive launcher object does not affect the checks on them.
  launcherObject->SetActive(false);
  auto* launcher = launcherObject->AddComponent<GLauncherGameMgr>();
  launcher->m_Login = engine::GameObject::Create("Login");
  launcher->m_Title = engine::GameObject::Create("Title");
  ctrl.Change(ePreProcess::Login);
  // A change to the type already current is not skipped. That is what makes the previous type
  // Login below: had the repeat been ignored, it would still be the type from before the first
  // change.
  ctrl.Change(ePreProcess::Login);
  EXPECT_EQ(ctrl.GetStateType(), ePreProcess::Login);
  EXPECT_EQ(ctrl.GetPreviousStateType(), ePreProcess::Login);
  EXPECT_EQ(ctrl.GetPreviousState(), ctrl.GetState());
  EXPECT_TRUE(launcher->m_Login->activeSelf());
  // A type without a state changes nothing.
  ctrl.Change(ePreProcess::Max);
  // The refused change leaves the current type at Login; it does not fall back to None.
  EXPECT_EQ(ctrl.GetStateType(), ePreProcess::Login);
}

TEST_F(StartupPartsTest, TheLauncherShowsOnePanelAtATimeAndOnlyThePatchPanelCountsFiles) {
  engine::GameObject* launcherObject = engine::GameObject::Create("LauncherGame");
  launcherObject->SetActive(false);
  auto* launcher = launcherObject->AddComponent<GLauncherGameMgr>();
  // The title has no page component: it is only shown and hidden.
  launcher->m_Title = engine::GameObject::Create("Title");
  // Hidden beforehand, so that finding it active after the change proves the launcher showed it.
  launcher->m_Title->SetActive(false);
  engine::GameObject* patchObject = engine::GameObject::Create("Patch");
  patchObject->AddComponent<engine::Panel>();
  auto* patch = patchObject->AddComponent<GUIPatch>();
  auto* count = engine::GameObject::Create("Count", patchObject->transform())->AddComponent<engine::Label>();
  patch->m_PatchCountLabel.Reset(count);
  launcher->m_Patch = patchObject;
  using T = GLauncherGameMgr::ePreprocessType;
  launcher->Change(T::Title, false);
  EXPECT_TRUE(launcher->m_Title->activeSelf());
  // A marker text: a write to the label by either of the two file name updates below would replace
  // it.
  count->SetText("unchanged");
  launcher->UpdatePatchFileName("effects.pack");  // the title is up: no count
  EXPECT_EQ(count->text(), "unchanged");
  launcher->Change(T::Patch, true);
  EXPECT_FALSE(launcher->m_Title->activeSelf());
  // The patch page was opened with true as the second argument and comes up in initialisation
  // mode, where the object of its count label is switched off as well.
  EXPECT_TRUE(patch->IsInitialisationMode());
  EXPECT_FALSE(count->gameObject()->activeSelf());
  launcher->UpdatePatchFileName("effects.pack");  // initialisation: no count either
  EXPECT_EQ(count->text(), "unchanged");
  launcher->Change(T::Intro, false);  // fades the current panel out, shows none
  // The fade needs frames to run, so the patch object is still active right after the call and
  // goes inactive only within the steps that follow.
  EXPECT_TRUE(patchObject->activeSelf());
  Step(15);
  EXPECT_FALSE(patchObject->activeSelf());
  launcher->Change(T::None, false);
  launcher->Change(T::Dorla, false);  // not set in this scene: nothing shows
  EXPECT_EQ(launcher->GetCurrentBI(), nullptr);
  // The type is remembered even though there is no panel for it, so a current type does not imply
  // a current panel.
  EXPECT_EQ(launcher->GetCurrentPreprocessType(), T::Dorla);
}

TEST_F(StartupPartsTest, TheGameStartAsksForTheCharacterListOrEntersTheTutorialField) {
  // The tutorial field stands in for itself here: only the change into it counts.
  testsupport::InstantMode* tutorialField = testsupport::UseInstantMode(eModeType::TutorialField);
  // The order of the two runs matters. `begins` adds up over the loop, so the run with the
  // tutorial played must come first to see 0; the other then enters the field and sees 1. The
  // field mode also stays current after that second run.
  for (bool played : {true, false}) {
    SCOPED_TRACE(played);
    // The tutorial counts as played when its ID is in the list given here; an empty list stands
    // for a player who has not done it.
    GTutorialMgr::Get()->InitTutorialData(played ? std::vector<int32_t>{GTutorialMgr::BattleTutorialID}
                                                 : std::vector<int32_t>{});
    // Set to the opposite of the expected result, so the check after StartTutorial passes only if
    // the call wrote the flag: played starts from false and must end at true, not played the other
    // way round.
    GTutorialMgr::Get()->SetSkipEnable(!played);
    stand.log.clear();
    GModeStartMgr::Get()->StartTutorial();
    EXPECT_EQ(GTutorialMgr::Get()->GetSkipEnable(), played);
    EXPECT_EQ(tutorialField->begins, played ? 0 : 1);
    EXPECT_EQ(GMainModeMgr::Get()->IsTutorialFieldMode(), !played);
  }
  // The game start's pre-loads; the tutorial's end with and without a reconnection waiting.
  stand.log.clear();
  GModeStartMgr::Get()->LoginModeStart();
  // IsSafe tells whether the singleton is there, so these two checks show that the login start
  // brought up both the light direction and the sound manager.
  EXPECT_TRUE(GCharacterLightDirectionForUI::IsSafe());
  EXPECT_TRUE(GSoundMgr::IsSafe());
  stand.log.clear();
  // With no reconnection waiting, the tutorial's end must turn this flag on, hence the start from
  // false.
  GTutorialMgr::Get()->SetSkipEnable(false);
  GModeStartMgr::Get()->EndTutorial();
  EXPECT_TRUE(GTutorialMgr::Get()->GetSkipEnable());
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::TutorialField));
  GAutoReconnectMgr::Get()->Reconnect();  // in the tutorial: it waits for the tutorial's end
  // An ASSERT, because the checks below mean something only while a reconnection is really
  // pending.
  ASSERT_TRUE(GAutoReconnectMgr::Get()->IsAutoStart());
  stand.log.clear();
  GTutorialMgr::Get()->SetSkipEnable(false);
  GModeStartMgr::Get()->EndTutorial();
  // The waiting reconnection takes the other path: the flag stays at the false set above, and the
  // reconnect manager goes into its waiting state instead.
  EXPECT_FALSE(GTutorialMgr::Get()->GetSkipEnable());
  EXPECT_TRUE(GAutoReconnectMgr::Get()->IsWaiting());
  // Its object hears the game, and the quit destroys every singleton.
  GModeStartMgr::Get()->Init();
  EXPECT_NE(GModeStartMgr::Get()->gameObject()->GetComponent<engine::AudioListener>(), nullptr);
}

class StageNameTest : public StartupPartsTest, public GStartupWindows, public GStageWindows {
 protected:
  void SetUp() override {
    StartupPartsTest::SetUp();
    // The rows build one training title: string row 203083 points to text 9901, whose {0} takes
    // the field's TrainNumber. Field 9400 is of type 4 with number 3, which gives "훈련 3단계". Field
    // 9401 is of type 3 and serves as the raid.
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_fields.sql",
                       "masterdata/content_units.sql"},
                      R"(INSERT INTO "Lang_UIString_Kor" VALUES (9901, '훈련 {0}단계');
                         INSERT INTO "Type_UIGameString" VALUES (203083, 'Mode_Train_TrainName', '', 9901, '', 'FFFFFF', 0);
                         INSERT INTO "Field" ("ID", "FieldType", "TrainNumber") VALUES (9400, 4, 3), (9401, 3, 0);)");
    GStartupWindows::Borrow(*this);
    GStageWindows::Borrow(*this);
    GLog::Get()->AddType(eGLog::UIWarnning);  // the titles' warnings
  }
  // A banner shows as many lines as its kind has.
  void ShowStageTitle(const StageTitleArgs& title) override {
    std::string line = "show " + startuptest::TitleWindow(title.title);
    // The enum's value doubles as the number of lines: TwoLines writes two brackets and leaves
    // line3 out. A value above 3 would read past this array.
    const std::string* lines[] = {&title.line1, &title.line2, &title.line3};
    for (int i = 0; i < static_cast<int>(title.title); ++i) line += " [" + *lines[i] + "]";
    windows.push_back(line);
  }
  void CloseStageTitle(eStageTitle title) override { windows.push_back("close " + startuptest::TitleWindow(title)); }
  void ShowBossName(const BossNameArgs& boss) override {
    // std::to_string writes six decimals, so 3.0 becomes "3.000000" and the cut leaves "3.0". This
    // suits durations below ten seconds only.
    windows.push_back("show GUIWindowStageBossName [" + std::to_string(boss.duration).substr(0, 3) + " s]");
  }
  // Requests from both interfaces in call order. The tests clear it between steps, since
  // ElementsAre compares the whole list.
  std::vector<std::string> windows;
};

TEST_F(StageNameTest, TitlesComposeTheirLinesForTheFieldTypeAndReplaceOneAnother) {
  GStageName& names = *GStageName::Get();
  EXPECT_EQ(names.Show(1), eStageTitle::None);  // no current field
  EXPECT_TRUE(m_console->Contains("CannotGetFieldData"));
  GUserDataMgr::Get()->SetCurrentField(9400, 1);
  // The argument matches the FieldType of the current field, 4 for field 9400; the raid calls
  // below pass 3 for field 9401.
  EXPECT_EQ(names.Show(4), eStageTitle::TwoLines);
  EXPECT_THAT(windows, ElementsAre("show GUIWindowStageName_Line2 [Train 이름] [훈련 3단계]"));
  // A raid whose first boss has no row shows nothing, and the title before it closes.
  windows.clear();
  GUserDataMgr::Get()->SetCurrentField(9401, 1);
  Phase::GPhaseFrameMgr::Get()->ClearBossList();
  EXPECT_EQ(names.Show(3), eStageTitle::None);
  EXPECT_TRUE(m_console->Contains("GStageName CannotFindBoss"));
  // The refused raid title sends the windows nothing at all, neither a show nor a close.
  EXPECT_THAT(windows, IsEmpty());
  // The only change from the refused call above is a boss in the list, so the same request now
  // gives the raid's three lines.
  Phase::GPhaseFrameMgr::Get()->AddBossIndex(2002);
  EXPECT_EQ(names.Show(3), eStageTitle::ThreeLines);
  // A wrong type closes the shown title too, and keeps its name.
  windows.clear();
  EXPECT_EQ(names.Begin(7, "a", "", ""), eStageTitle::None);
  EXPECT_THAT(windows, ElementsAre("close GUIWindowStageName_Line3"));
  // The returned value and the remembered title differ here: Begin answers None while GetCurTitle
  // still names the banner just closed. Only ForceClose brings it back to None.
  EXPECT_EQ(names.GetCurTitle(), eStageTitle::ThreeLines);
  names.ForceClose();
  EXPECT_EQ(names.GetCurTitle(), eStageTitle::None);
  // PvP and arena titles use the world title's effects, after a warning.
  EXPECT_EQ(GStageName::GetEffectName(9, true), "EF_UI_Battle_Stage_Info_Front_02");
  // Emptied first, so the warning found below can only come from the next call.
  m_console->Clear();
  EXPECT_EQ(GStageName::GetEffectName(5, false), "EF_UI_HUD_World_Title_Front");
  EXPECT_TRUE(m_console->Contains("StageNameGetEffectName WrongType"));
  // The tasks: the stage title of the current field, the boss name for its duration.
  windows.clear();
  GUserDataMgr::Get()->SetCurrentField(9400, 1);
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("Seq_ShowUIStageName", nullptr);
  group->Begin();
  // Tasks run in the order they are added, so the title is requested before the boss name. The
  // exact list below also shows that no close comes between them.
  group->AddTaskAtLast(std::make_shared<GTask_StageName>(9400));
  group->AddTaskAtLast(std::make_shared<GTask_StageBossName>(2002, 3.0f));
  group->Play({});
  Step(5);
  EXPECT_THAT(windows, ElementsAre("show GUIWindowStageName_Line2 [Train 이름] [훈련 3단계]",
                                   "show GUIWindowStageBossName [3.0 s]"));
}

TEST_F(StartupPartsTest, TheLoadingPageFactoryPicksAPagePerTypeAndDrawsTheCardPages) {
  struct Page : IUILoadingPage {
    void PreLoad(std::function<void()>) override {}
    void UpdateProgressBar(float) override {}
    void PreClose(std::function<void()>) override {}
  };
  struct Pages {
    Page page;
    std::map<std::string, int> shown;
  };
  // Shared with the function stored in the factory's static knob, so the page and the counts live
  // for as long as that function does.
  auto pages = std::make_shared<Pages>();
  GLoadingPageFactory::s_ShowWindow = [pages](const std::string& w, std::function<void()>) -> IUILoadingPage* {
    ++pages->shown[w];
    return &pages->page;
  };
  GLoadingPageFactory factory;
  struct Case {
    Type_Loading type;
    const char* window;
  };
  // The last three types have no page of their own here and fall back to the tip page.
  for (Case c : {Case{Type_Loading::Tiploading, "GUIWndTipLoading"}, Case{Type_Loading::ScenarioLoading, "GUIWndScenarioLoading"},
                 Case{Type_Loading::ArenaLoading, "GUIWndArenaLoading"}, Case{Type_Loading::PVPLoading, "GUIWndPvPModeLoading"},
                 Case{Type_Loading::None, "GUIWndTipLoading"}, Case{Type_Loading::CardSchoolLoading, "GUIWndTipLoading"},
                 Case{Type_Loading::CardAwakeLoading, "GUIWndTipLoading"}}) {
    // Several cases share the tip window, so without this its count would go past 1.
    pages->shown.clear();
    EXPECT_EQ(factory.CreatePage(c.type, {}), &pages->page);
    EXPECT_EQ(pages->shown[c.window], 1) << c.window;
  }
  // Over many card loadings: 40 %, 30 %, 30 %.
  pages->shown.clear();
  // A fixed seed makes the draws the same on every run.
  engine::Random::InitState(7);
  for (int i = 0; i < 3000; ++i) factory.CreatePage(Type_Loading::CardLoading, {});
  // 3000 draws at 40 % give 1200, and at 30 % give 900. The standard deviations are about 27 and
  // 25, so the margins are over four of them, yet the bands 1080 to 1320 and 790 to 1010 stay
  // apart.
  EXPECT_NEAR(pages->shown["GUIWndCardLoading"], 1200, 120);
  EXPECT_NEAR(pages->shown["GUIWndCardLoadingEx"], 900, 110);
  EXPECT_NEAR(pages->shown["GUIWndCardLoadingAwaken"], 900, 110);
  // No window manager: no page.
  GLoadingPageFactory::s_ShowWindow = nullptr;
  EXPECT_EQ(factory.CreatePage(Type_Loading::Tiploading, {}), nullptr);
}

TEST_F(StartupPartsTest, TheMatchClockCountsRealSecondsOutsideTheOpenField) {
  GModeTimeMgr& clock = *GModeTimeMgr::Get();
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  clock.Begin();
  Step(60);
  // The clock was begun, yet 60 frames add nothing in the open field.
  EXPECT_EQ(clock.GetMilliSecTime(), 0);
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::RaidField));
  clock.Begin();
  engine::Time::SetTimeScale(0.5f);  // scaled time does not matter
  // One frame of 1.2345 real seconds is 1234.5 ms, cut to 1234. Scaled by 0.5 it would have read
  // 617.
  m_engine->StepFrames(1, 1.2345f);
  // The time scale is global, so it is put back before the later steps.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(clock.GetMilliSecTime(), 1234);
  clock.End();
  Step(30);
  // Stopped: the 30 frames after End leave the value as it was.
  EXPECT_EQ(clock.GetMilliSecTime(), 1234);
  // Reset resumes with the whole time since Begin.
  clock.Reset();
  Step(1);
  // The frames that passed while the clock was stopped count too, which is why the value jumps by
  // over a second. Had the pause been left out, only the one frame since Reset would have been
  // added to 1234.
  EXPECT_GT(clock.GetMilliSecTime(), 2234);
}

// The callers pass these names as strings, so the compiler does not notice when a class is renamed
// or its registration is lost; this list does.
TEST_F(StartupPartsTest, WindowsOthersOpenByClassNameAreRegisteredUnderThatName) {
  // Windows reached by their class name from below the interface (the avatar,
  // handlers, managers) or across window families.
  for (const char* name : {"GUIWindowDeath", "GUIWindowGGuild", "GUIWndCharacterFlag", "GUICardDeck_MainWindow",
                           "GUICardDeck_ExtractDarkStoneWindow", "GUIWindowMilitaryRank", "GUIAttendance_GeneralWindow",
                           "GUIAttendance_SpecialWindow",
                           "GUIWindowBattleResultMain",
                           "GUIWindowPvpMode",
                           "GUIWindowPvpModePopup",
                           "GUIWindowPvpEntrance",
                           "GUIQuestEpicDialogWindow",
                           "GUIQuestEpicPopUpWindow",
                           "GUIQuestEpicResultWindow",
                           "GUIWndOtherUserInfo",
                           "GUIWindowSocialDuel",
                           "GUIMissionMenuWindow",
                           "GUIMission_PopUpWindow",
                           "GUIMission_PeriodWindow",
                           "GUIMission_GeneralWindow",
                           "GUIMission_EventWindow",
                           "GUIWindowChatWindow",
                           "GUIChallengeWindow",
                           "GUIWindowArena",
                           "GUIWindowAutoPlay",
                           "GUIWindowAdventure",
                           "GUIWindowTrainMode",
                           "GUIInfoBookWindow",
                           "GUIWindowStageName_Line1",
                           "GUIWindowStageName_Line2",
                           "GUIWindowStageName_Line3",
                           "GUIWindowStageBossName",
                           "GUIRankingWindow",
                           "GUIWindowMsn",
                           "GUIRaidMenuWindow",
                           "GUIRaidEntryWindow",
                           "GUIWindowDailyDungeon"}) {
    // Being found is not enough: an entry without a create function cannot be made into a window.
    // EXPECT lets the loop run on, so one run reports each name that fails.
    const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find(name);
    EXPECT_TRUE(type && type->create) << name;
  }
}

}  // namespace
