// The stage's window requests as the interface binds them: each reaches the
// window it names, with its arguments in their places (the raid phase title,
// the entry windows and their questions, the HUD's boxes, the screen's fade
// and touch block, the head-ups, the info book's search, the shortcut row).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_EntryMember.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GPartyMgr.h"
#include "net/protocol/records/StageMessages.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "stage/GStageWindows.h"
#include "support/MasterData.h"
#include "support/RecordingHud.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/bind/GUIStartupWindows.h"
#include "ui/framework/GUIWindowBase.h"
#include "core/GCommandHandlers.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/hud/headup/GUIWndHeadup.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/stage/raid/GUIRaidEntryWindow.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "ui/stage/entry/GUIEntryCommonPopUpWindow.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/stage/raid/GUIRaidPhaseWindow.h"
#include "ui/stage/raid/GUIRaid_PhaseTitle.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"
#include "ui/stage/selectlevel/GUISelectLvLeft.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

class GUIStageWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    // Raid 901's phase titles and summaries; the window row 9001 names the
    // command "RowCommand"; the party call's text.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql"},
                                   R"SQL(
      INSERT INTO "Lang_ContentString_Kor" VALUES (9901, '1페이즈'), (9902, '2페이즈'), (9903, '최종 페이즈'),
        (9911, '첫 관문'), (9912, '둘째 관문'), (9913, '마지막 관문');
      INSERT INTO "Mode_Raid" ("ID", "PhaseScript01_Lang", "PhaseSummery01_Lang", "PhaseScript02_Lang",
        "PhaseSummery02_Lang", "PhaseScript03_Lang", "PhaseSummery03_Lang")
        VALUES (901, 9901, 9911, 9902, 9912, 9903, 9913);
      INSERT INTO "Type_UIWindow" VALUES (9001, 'RowCommand', 0, 'RowCommand', 1, '');
      INSERT INTO "Lang_UIString_Kor" VALUES (9921, '{0}님이 {1}에 초대했습니다');
      INSERT INTO "Type_UIGameString" VALUES
        (100122, 'Party_Social_JoinRequest_PopUp_Message', '', 9921, '', 'FFFFFF', 0);)SQL");
  }
  static GStageWindows& Windows() { return GStageWindows::Get(); }
  template <class T>
  bool ShownSoon(T* wnd) {
    return wnd && testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); });
  }
  GUIFadeWindow* Fade() { return mgr->GetUI<GUIFadeWindow>(); }
};

// The title shows the phase of the raid it is given, and closes.
TEST_F(GUIStageWindowsTest, TheRaidPhaseTitleShowsThePhaseOfTheRaidAndCloses) {
  Windows().ShowRaidPhase({.raidId = 901, .phase = 2});
  auto* window = mgr->GetUI<GUIRaidPhaseWindow>();
  ASSERT_TRUE(ShownSoon(window));
  Step(2);
  GUIRaid_PhaseTitle* title = window->GetChildWnd<GUIRaid_PhaseTitle>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->m_PhaseTitle.Get()->GetText(), "2페이즈");
  EXPECT_EQ(title->m_Context.Get()->GetText(), "둘째 관문");
  Windows().CloseRaidPhase();
  Step(2);
  EXPECT_FALSE(window->IsVisible());
}

// Each of the four windows covers an invitation, and the entry questions ask
// their own window; another window covers nothing.
TEST_F(GUIStageWindowsTest, TheWindowsThatCoverAnInvitationAndTheEntrysQuestions) {
  struct Case {
    const char* name;
    std::function<GUIWindow*()> show;
    bool covers, entry, raidEntry;
  };
  const Case cases[] = {
      {"card menu", [this] { return mgr->ShowUI<GUICardDeck_MainWindow>(); }, true, false, false},
      {"stage entry", [this] { return mgr->ShowUI<GUIEntryCommonWindow>(); }, true, true, false},
      {"raid entry", [this] { return mgr->ShowUI<GUIRaidEntryWindow>(); }, true, false, true},
      {"training", [this] { return mgr->ShowUI<GUIWindowTrainMode>(); }, true, false, false},
      {"raid phase", [] { return GUIRaidPhaseWindow::ShowPhase(901, 1); }, false, false, false},
  };
  EXPECT_FALSE(Windows().CoversPartyInvite());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GUIWindow* wnd = c.show();
    ASSERT_TRUE(ShownSoon(wnd));
    EXPECT_EQ(Windows().CoversPartyInvite(), c.covers);
    EXPECT_EQ(Windows().IsStageEntryVisible(), c.entry);
    EXPECT_EQ(Windows().IsRaidEntryVisible(), c.raidEntry);
    mgr->CloseUI(wnd, false);
    Step(3);
    ASSERT_FALSE(wnd->IsVisible());
  }
}

// The entry's popup closes when it is open, and only it.
TEST_F(GUIStageWindowsTest, TheEntryPopupClosesAlone) {
  NDStageEntryUpdate lobby;  // the popup shows the lobby of the update held
  lobby.Leader = 7;
  ASSERT_TRUE(GEntryCommonStageMgr::Get()->Recv_Update(&lobby, 0));
  auto* popup = mgr->ShowUI<GUIEntryCommonPopUpWindow>();
  auto* phase = GUIRaidPhaseWindow::ShowPhase(901, 1);
  ASSERT_TRUE(ShownSoon(popup));
  ASSERT_TRUE(ShownSoon(phase));
  Windows().CloseEntryPopup();
  Step(2);
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_TRUE(phase->IsVisible());
  Windows().CloseEntryPopup();  // closed already: nothing to do
  Step(2);
  EXPECT_FALSE(popup->IsVisible());
}

// Each request reaches the current HUD as its own command, with its value.
TEST_F(GUIStageWindowsTest, TheHudsBoxesGetTheirOwnCommands) {
  testsupport::RecordingHud* hud = testsupport::RecordingHud::Install();
  NDMissionUpdate update;
  struct Case {
    const char* name;
    std::function<void()> request;
    std::string command;
  };
  const Case cases[] = {
      {"quest box", [] { Windows().ShowQuestPopUp(); }, "Command QuestPopUpShow"},
      {"quest box redrawn", [] { Windows().RefreshQuestPopUp(); }, "Command QuestPopUpUpdate"},
      {"quest title", [] { Windows().ShowQuestBeginTitle(100101); }, "Command QuestBeginTitleShow 100101"},
      {"mission box shown", [] { Windows().ShowMissionPopUp(); }, "Command ShowUI_MissionPopUp"},
      {"mission box hidden", [] { Windows().HideMissionPopUp(); }, "Command HideUI_MissionPopUp"},
      {"time limit", [] { Windows().SetBattleTimeLimit(90.5f); }, "Command TimmerUpdate 90.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hud->log.clear();
    c.request();
    EXPECT_EQ(hud->log, std::vector<std::string>{c.command});
  }
  hud->log.clear();
  Windows().UpdateMissionPopUp(update);
  ASSERT_EQ(hud->log.size(), 1u);
  EXPECT_EQ(hud->log[0].rfind("Command MissionPopUpUpdate ", 0), 0u) << hud->log[0];
}

// Out covers the screen in black; in uncovers a covered screen only; in
// forcibly comes in from black whatever stands.
TEST_F(GUIStageWindowsTest, TheScreensFadesGoTheirWays) {
  Windows().FadeScreenIn(0.1f);  // nothing covers: nothing to uncover
  Step(2);
  EXPECT_FALSE(mgr->IsFade());
  mgr->LoadUI<GUIFadeWindow>();
  Windows().FadeScreenOut(0.1f);
  m_engine->StepSeconds(0.3f, 0.05f);
  ASSERT_TRUE(mgr->IsFade());
  EXPECT_EQ(Fade()->Type(), GUIFadeWindow::eType::BlackIn);
  Windows().FadeScreenIn(0.2f);
  Step();
  EXPECT_EQ(Fade()->State(), GUIFadeWindow::eState::FadeOut);
  m_engine->StepSeconds(0.5f, 0.05f);
  EXPECT_FALSE(mgr->IsFade());
  Windows().FadeScreenInForcibly(0.2f);
  Step();
  EXPECT_TRUE(mgr->IsFade());
  EXPECT_EQ(Fade()->Type(), GUIFadeWindow::eType::BlackOut);
}

TEST_F(GUIStageWindowsTest, TouchesAreBlockedAndFreed) {
  Windows().BlockTouches(true);
  Step(2);
  EXPECT_TRUE(mgr->IsVisible<GUIBlockTouchEventWindow>());
  Windows().BlockTouches(false);
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIBlockTouchEventWindow>());
}

// Hiding the head-ups turns their plates off (their window is shown by the
// start-up's interface).
TEST_F(GUIStageWindowsTest, TheHeadupsHideAndShow) {
  GUIStartupWindows().ShowHeadups();
  auto* headups = mgr->GetUI<GUIWndHeadup>();
  ASSERT_TRUE(ShownSoon(headups));
  Step(2);
  ASSERT_NE(headups->m_UserHeadupParent, nullptr);
  ASSERT_TRUE(headups->m_UserHeadupParent->gameObject()->activeSelf());
  Windows().HideHeadups();
  Step(2);
  EXPECT_FALSE(headups->m_UserHeadupParent->gameObject()->activeSelf());
  EXPECT_FALSE(headups->m_EnemyHeadupParent->gameObject()->activeSelf());
}

// The search keeps the group's NPC for the arrival, which looks for it near
// the avatar (there is none here, and it says so).
TEST_F(GUIStageWindowsTest, TheInfoBookSearchKeepsTheGroupForTheArrival) {
  Windows().SeekInfoNpcGroup(60002);
  ASSERT_NE(GUIInfoMgr::Get()->Npc(), nullptr);
  EXPECT_EQ(GUIInfoMgr::Get()->Npc()->ID, 60002);
  Windows().ReachInfoNpcGroup();
  EXPECT_TRUE(m_console->Contains("Can't Find PortalDBC. ID : 60002"));
  Windows().SeekInfoNpcGroup(0);
  EXPECT_EQ(GUIInfoMgr::Get()->Npc(), nullptr);
}

class ShortcutRecorder : public engine::Behaviour {
 public:
  static const GCommandHandlerSystem::GCommandTable<ShortcutRecorder>& CommandTable() {
    static const GCommandHandlerSystem::GCommandTable<ShortcutRecorder> table = {
        GCommandHandlerSystem::Verb("RowCommand", "", &ShortcutRecorder::Run)};
    return table;
  }
  void Run() { ++calls; }
  int calls = 0;
};

TEST_F(GUIStageWindowsTest, AWindowRowRunsTheCommandItNames) {
  auto* recorder = engine::GameObject::Create("Commands")->AddComponent<ShortcutRecorder>();
  GCommandHandlers::RegisterCommandHandlers(recorder);
  Windows().OpenWindowRow(9001);
  EXPECT_EQ(recorder->calls, 1);
}

}  // namespace

namespace {

// The party's news reaches the companions each entry window holds, and only
// the window the request names: a held member takes the party's new name.
TEST_F(GUIStageWindowsTest, EachEntryWindowsCompanionsTakeThePartysNewsOnItsOwnRequest) {
  auto party = std::make_shared<NDGroupUpdate>();
  party->Members = {{"Mina", 77, 9, 1, 0}, {"Rouge", 501, 9, 2, 0}};
  GPartyMgr::Get()->Recv_GroupUpdate(party);
  struct Case {
    const char* name;
    std::function<GUISelectLevel*()> open;
    void (GStageWindows::*refresh)();
    void (GStageWindows::*other)();
  };
  const Case cases[] = {
      {"stage entry",
       [this] {
         auto* w = mgr->ShowUI<GUIEntryCommonWindow>();
         return ShownSoon(w) ? w->Entry() : nullptr;
       },
       &GStageWindows::RefreshStageEntryMembers, &GStageWindows::RefreshRaidEntryMembers},
      {"raid entry",
       [this] {
         auto* w = mgr->ShowUI<GUIRaidEntryWindow>();
         return ShownSoon(w) ? w->Entry() : nullptr;
       },
       &GStageWindows::RefreshRaidEntryMembers, &GStageWindows::RefreshStageEntryMembers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GUISelectLevel* entry = c.open();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->m_Left.Get(), nullptr);
    auto& held = entry->m_Left.Get()->m_MemberDatas;
    GStageEntryMember red;
    red.MemberId = 501;
    red.MemberName = "Red";
    red.MemberType = static_cast<int32_t>(Type_EntryMember::Group);
    held.assign(1, red);
    (Windows().*c.other)();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->MemberName, "Red");
    (Windows().*c.refresh)();
    ASSERT_FALSE(held.empty());
    ASSERT_TRUE(held[0].has_value());
    EXPECT_EQ(held[0]->MemberName, "Rouge");
    mgr->CloseAllUI(GUIWindowBase::eZLayer::eTop);
    Step(3);
  }
}

}  // namespace

#include "ui/hud/GUICutsceneFrameWindow.h"
#include "ui/social/GUISocialPartyPopUp.h"
#include "ui/stage/raid/GUIRaidMenuWindow.h"
#include "ui/widgets/GUIBattleInvite.h"

namespace {

// The party leader's call names its leader, and its text the caller and the
// stage it calls to.
TEST_F(GUIStageWindowsTest, ThePartyCallHoldsItsLeaderAndNamesTheCallerAndTheStage) {
  Windows().ShowStageInvite({.leader = 4242, .name = "Ari", .fieldId = 10012});
  auto* popup = mgr->GetUI<GUISocialPartyBattlePopUp>();
  ASSERT_TRUE(ShownSoon(popup));
  Step(2);
  auto* invite = popup->GetChildWnd<GUIBattleInvite>();
  ASSERT_NE(invite, nullptr);
  EXPECT_EQ(invite->MyLeader(), 4242u);
  EXPECT_EQ(invite->m_Context.Get()->GetText(), "Ari님이 지하 1에 초대했습니다");
  Windows().CloseStageInvite();
  Step(2);
  EXPECT_FALSE(popup->IsVisible());
}

// The raid menu waits for the screen to be black.
TEST_F(GUIStageWindowsTest, TheRaidMenuShowsBehindTheScreensFade) {
  mgr->LoadUI<GUIFadeWindow>();
  Windows().FadeRaidMenu();
  Step();
  EXPECT_TRUE(mgr->IsFade());
  EXPECT_FALSE(mgr->IsVisible<GUIRaidMenuWindow>());
  EXPECT_TRUE(StepUntil([&] { return mgr->IsVisible<GUIRaidMenuWindow>(); }, 90));
}

// The cut scene's frame runs the action it was shown with when it closes.
TEST_F(GUIStageWindowsTest, TheCutsceneFrameRunsItsCloseActionOnClose) {
  int closed = 0;
  Windows().ShowCutsceneFrame([&] { ++closed; });
  ASSERT_TRUE(ShownSoon(mgr->GetUI<GUICutsceneFrameWindow>()));
  EXPECT_EQ(closed, 0);
  Windows().CloseCutsceneFrame();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUICutsceneFrameWindow>());
  EXPECT_EQ(closed, 1);
}

}  // namespace
