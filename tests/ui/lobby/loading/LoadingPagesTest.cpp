// The loading pages of a mode change: the manager's progress in two weighted
// shares on a real tip page and its bar, the fades around the start and end
// callbacks, the scenario texts, the card pages' card faces, the duel pages'
// fighter models and their closing, and a change without any page.

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "core/GSeams.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "masterdata/types/Type_League.h"
#include "ui/lobby/loading/GLoadingPageFactory.h"
#include "masterdata/tables/DBC_Card.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GPvpMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/lobby/loading/GUILoadingPageCard.h"
#include "ui/lobby/loading/GUIWndCardLoading.h"
#include "ui/lobby/loading/GUIWndCardLoadingAwaken.h"
#include "ui/lobby/loading/GUIWndCardLoadingEx.h"
#include "ui/lobby/loading/GUIWndPvPModeLoading.h"
#include "world/objects/GObjectResProxy.h"
#include "startup/GAutoReconnectMgr.h"
#include "ui/lobby/GAutoBattleJoinWindow.h"
#include "ui/lobby/loading/GUILoadingMgr.h"
#include "ui/lobby/loading/GUILoadingPagePvPMode.h"
#include "ui/lobby/loading/GUILoadingPageTip.h"
#include "ui/lobby/loading/GUIWndArenaLoading.h"
#include "ui/lobby/loading/GUIWndScenarioLoading.h"
#include "ui/lobby/loading/GUIWndTipLoading.h"
#include "ui/widgets/GUIKavraFont.h"
#include "stage/entry/GArenaMgr.h"

namespace {

// The level and score texts of the duel and arena pages.
constexpr const char* kFighterTexts = R"SQL(
  INSERT INTO "Lang_UIString_Kor" VALUES (9950, 'Lv.{0}'), (9951, '{0}점');
  INSERT INTO "Type_UIGameString" VALUES (120412, 'Loading_PVP_Level', '', 9950, '', 'FFFFFF', 0),
    (203100, 'Mode_Arena_Score', '', 9951, '', 'FFFFFF', 0);
)SQL";

class LoadingPagesTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql",
                                    "masterdata/guild_mission_holystone.sql"},
                                   kFighterTexts);
    loading = GUILoadingMgr::Get();
    ASSERT_NE(loading, nullptr);
  }
  GUILoadingMgr* loading = nullptr;
};

TEST_F(LoadingPagesTest, TheBarFollowsTheBeginAndEndSharesAndTheCallbacksWaitForTheFades) {
  bool started = false;
  loading->LoadingStart([&] { started = true; });  // no game mode: the tip page
  GUIWndTipLoading* shell = mgr->GetUI<GUIWndTipLoading>();
  ASSERT_NE(shell, nullptr);
  Step(12);  // 0.4 s: the fade is half way
  EXPECT_TRUE(shell->IsVisible());
  EXPECT_FALSE(started);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return started; }));
  GUILoadingBase* page = shell->GetBase();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->BarWidth(), 0.0f);

  struct Case {
    const char* step;
    float begin;  // the begin share's fraction; < 0: the end finishes instead
    float total;
  };
  const Case cases[] = {{"half of the new mode", 0.5f, 0.4f},   {"beyond its end", 2.0f, 0.8f},
                        {"below its start", -1.0f, 0.0f},       {"the old mode ended", -2.0f, 0.2f},
                        {"the new mode done", 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    if (c.begin == -2.0f) loading->EndProgressFinish();
    else loading->GetProgressBegin()->Output(c.begin);
    EXPECT_FLOAT_EQ(loading->GetPercent(), c.total);
    EXPECT_NEAR(page->BarWidth(), 774.0f * c.total, 0.01f);
  }
  EXPECT_FLOAT_EQ(page->m_Light->transform()->localPosition().x, 774.0f);

  // The end callback runs once the page has faded out, before its window closes.
  bool shownAtEnd = false, ended = false;
  loading->LoadingEnd([&] {
    ended = true;
    shownAtEnd = shell->IsVisible();
  });
  Step(12);
  EXPECT_FALSE(ended);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return ended; }));
  EXPECT_TRUE(shownAtEnd);
  Step();
  EXPECT_FALSE(shell->IsVisible());
  EXPECT_EQ(page->BarWidth(), 0.0f);
  loading->ProgressBarReset();
  EXPECT_FLOAT_EQ(loading->GetPercent(), 0.0f);
  // The shell is kept for the next change.
  EXPECT_EQ(mgr->GetUI<GUIWndTipLoading>(), shell);
}

TEST_F(LoadingPagesTest, TheTipAndScenarioPagesShowTheirLoadingTexts) {
  GLoadingPageFactory factory;
  factory.CreatePage(Type_Loading::ScenarioLoading, {});
  GUIWndScenarioLoading* scenario = mgr->GetUI<GUIWndScenarioLoading>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return scenario->IsVisible(); }));
  Step();
  auto* story = scenario->FindComponentInChildrenByName<GUIKavraFont>("Story");
  ASSERT_NE(story, nullptr);
  EXPECT_THAT(story->GetText(), ::testing::AnyOf("팁 4", "팁 5"));
  // A missing row is reported and leaves the labels as they were.
  EnableLog();
  EXPECT_FALSE(GUILoadingPageTip::FillTexts(3, story, nullptr));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Loading Find Failed : 3"));
}

// The arena's league and prepared opponent, as the server last gave them.
void FillArena(Type_League league) {
  NDStageModeArena mine;
  mine.League = static_cast<int32_t>(league);
  mine.Score = 1200;
  GArenaMgr::Get()->SetData(mine);
  NDStageModeArenaPrepare rival;
  rival.Level = 31;
  rival.ArenaScore = 950;
  rival.Name = "Rival";
  GArenaMgr::Get()->SetTargetData(&rival);
}

TEST_F(LoadingPagesTest, TheArenaPageShowsTheLeagueAndTheOpponentAndClosesWithoutFighterModels) {
  struct Case {
    Type_League league;
    const char* mark;  // "" when the league has no row
    const char* text;
  };
  const Case cases[] = {{Type_League::Gold1, "LeagueIcon_Gold1", "Gold1 이름"}, {Type_League::None, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    FillArena(c.league);
    m_console->Clear();
    GLoadingPageFactory factory;
    factory.CreatePage(Type_Loading::ArenaLoading, {});
    GUIWndArenaLoading* shell = mgr->GetUI<GUIWndArenaLoading>();
    ASSERT_NE(shell, nullptr);
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return shell->IsVisible(); }));
    auto* page = dynamic_cast<GUILoadingPageArena*>(shell->GetBase());
    ASSERT_NE(page, nullptr);
    const bool found = *c.mark != 0;
    EXPECT_EQ(m_console->Contains(engine::LogLevel::Warning, "DBC_Type_League Find fail."), !found);
    if (found) {
      EXPECT_EQ(page->m_LeagueMark->spriteName(), c.mark);
      EXPECT_EQ(page->m_LeagueNumber->spriteName(), "LeagueNumIcon_Gold1");
      EXPECT_EQ(page->m_LeagueText->text(), c.text);
      EXPECT_EQ(page->m_OpponentNameText->text(), "Rival");
      // Each side's own score and level: the opponent's are the prepared opponent's.
      EXPECT_EQ(page->m_MyScore->GetText(), "1200점");
      EXPECT_EQ(page->m_OpponentScore->GetText(), "950점");
      EXPECT_EQ(page->m_OpponentLevelText->GetText(), "Lv.31");
    }
    // Without fighter models the page closes after its fade in either case.
    bool ended = false;
    page->PreClose([&] { ended = true; });
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return ended; }));
    Step();
    EXPECT_FALSE(shell->IsVisible());
  }
}

// The pages that show the avatar's class: a Magician with the fixture's
// loading cards of the three card kinds (the awakening of the level-1
// fireball into the level-3 one), and the fighters' models.
class AvatarLoadingPagesTest : public LoadingPagesTest {
 protected:
  void SetUp() override {
    LoadingPagesTest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql",
                                    "masterdata/guild_mission_holystone.sql", "masterdata/content_units.sql",
                                    "masterdata/content_cards.sql"},
                                   R"SQL(
      DELETE FROM "Loading_Card";
      INSERT INTO "Loading_Card" ("ID", "LoadingType", "Job", "CardID", "MaterialCardID") VALUES
        (11, 3, 2, 1001003, 0), (12, 6, 2, 1001003, 0), (13, 7, 2, 1001003, 1001001), (14, 3, 1, 1002009, 0);
    )SQL" + std::string(kFighterTexts));
    me.data.Job = 2;
    me.data.Level = 12;
    me.data.Name = "Hero";
    ASSERT_NE(me.Make(), nullptr);
  }
  // The shell shown as a mode change shows it, stepped until its start callback ran.
  template <class Shell>
  Shell* Open() {
    bool started = false;
    Shell* shell = mgr->OpenUI<Shell>([&](Shell& s) { s.Begin([&] { started = true; }); });
    EXPECT_NE(shell, nullptr);
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return started; }));
    return shell;
  }
  // The page's end: true once its end callback ran and its window closed.
  bool CloseOf(GUILoadingBase* page, GUIWindowBase* shell) {
    bool ended = false;
    page->PreClose([&] { ended = true; });
    if (!testsupport::StepUntil(*m_engine, [&] { return ended; })) return false;
    Step();
    return !shell->IsVisible();
  }
  testsupport::LocalAvatar me;
};

// Each card page draws its card face from the pool under its anchor, at the
// anchor's place, and gives it back when it closes; the card page's
// description is the face's.
TEST_F(AvatarLoadingPagesTest, TheCardPagesShowTheirCardFacesUnderTheirAnchorsUntilTheyClose) {
  const DBC_Card* fireball3 = DBC_Card::GetById(1001003);
  const DBC_Card* fireball1 = DBC_Card::GetById(1001001);
  ASSERT_TRUE(fireball3 && fireball1);
  auto shownUnder = [](GUICard_Base* face, const engine::Ref<engine::GameObject>& anchor, const DBC_Card* card) {
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->transform()->parent(), anchor->transform());
    EXPECT_EQ(face->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(face->gameObject()->activeInHierarchy());
    EXPECT_EQ(face->GetTableID(), card->ID);
    EXPECT_EQ(face->m_NameCard->GetText(), card->CardName());
  };
  auto emptied = [](const engine::Ref<engine::GameObject>& anchor) {
    for (int i = 0; i < anchor->transform()->childCount(); ++i)
      if (anchor->transform()->GetChild(i)->gameObject()->activeSelf()) return false;
    return true;
  };

  for (int round = 0; round < 2; ++round) {  // a reused shell takes a face again
    SCOPED_TRACE(round);
    GUIWndCardLoading* shell = Open<GUIWndCardLoading>();
    auto* page = dynamic_cast<GUILoadingPageCard*>(shell->GetBase());
    ASSERT_NE(page, nullptr);
    shownUnder(page->CardBase(), page->CardDummy, fireball3);
    const std::string script = page->CardBase()->m_Info->GetText();
    EXPECT_FALSE(script.empty());
    EXPECT_EQ(page->m_LoadingCardScript->GetText(), script);
    EXPECT_EQ(page->m_LoadingCardName->GetText(), fireball3->CardName());
    ASSERT_TRUE(CloseOf(page, shell));
    EXPECT_EQ(page->CardBase(), nullptr);
    EXPECT_TRUE(emptied(page->CardDummy));
  }

  GUIWndCardLoadingEx* ex = Open<GUIWndCardLoadingEx>();
  auto* exPage = dynamic_cast<GUILoadingPageCardEx*>(ex->GetBase());
  ASSERT_NE(exPage, nullptr);
  shownUnder(exPage->CardBase(), exPage->CardDummy, fireball3);
  ASSERT_TRUE(CloseOf(exPage, ex));
  EXPECT_TRUE(emptied(exPage->CardDummy));

  GUIWndCardLoadingAwaken* awaken = Open<GUIWndCardLoadingAwaken>();
  auto* awakenPage = dynamic_cast<GUILoadingPageCardAwaken*>(awaken->GetBase());
  ASSERT_NE(awakenPage, nullptr);
  shownUnder(awakenPage->NormalCard(), awakenPage->CardDummyLeft, fireball1);
  shownUnder(awakenPage->AwakenCard(), awakenPage->CardDummyRight, fireball3);
  ASSERT_TRUE(CloseOf(awakenPage, awaken));
  EXPECT_TRUE(emptied(awakenPage->CardDummyLeft));
  EXPECT_TRUE(emptied(awakenPage->CardDummyRight));
}

// The card page lights as many of its stars as its card's rarity: the
// Magician's fireball of rarity 3, the Warrior's frost arrow of rarity 5.
TEST_F(AvatarLoadingPagesTest, TheCardPageLightsAsManyStarsAsItsCardsRarity) {
  struct Case {
    int job;
    int32_t card;
    int stars;
  };
  for (const Case& c : {Case{2, 1001003, 3}, Case{1, 1002009, 5}}) {
    SCOPED_TRACE(c.job);
    me.Remove();
    me.data.Job = c.job;
    ASSERT_NE(me.Make(), nullptr);
    ASSERT_EQ(DBC_Card::GetById(c.card)->CardRare, c.stars);
    GUIWndCardLoading* shell = Open<GUIWndCardLoading>();
    auto* page = dynamic_cast<GUILoadingPageCard*>(shell->GetBase());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CardBase()->GetTableID(), c.card);
    ASSERT_EQ(page->m_StarList.size(), 5u);
    std::vector<bool> lit;
    for (const auto& star : page->m_StarList) lit.push_back(star->activeSelf());
    std::vector<bool> expected(5, false);
    std::fill_n(expected.begin(), c.stars, true);
    EXPECT_EQ(lit, expected);
    ASSERT_TRUE(CloseOf(page, shell));
    mgr->CloseUI<GUIWndCardLoading>(true);  // the next class's page reads its own cards
    Step(2);
  }
}

// The duel page draws both fighters into its two model textures, looping
// their waiting motion; its closing plays both closing motions and the page
// fades out only once both have ended, whichever ends first. A fighter whose
// model has no closing motion (the fixture's Magician) does not hold it.
TEST_F(AvatarLoadingPagesTest, TheDuelPageShowsBothFightersAndClosesOnlyOnceBothClosingMotionsEnded) {
  me.Remove();
  me.data.Job = 1;  // a Warrior
  ASSERT_NE(me.Make(), nullptr);
  auto recording = [](GUI3dPlayer* model) -> testsupport::RecordingRes* {
    return model && model->GetObjectRes() ? dynamic_cast<testsupport::RecordingRes*>(model->GetObjectRes()->GetRes())
                                          : nullptr;
  };
  struct Case {
    const char* name;
    int opponentJob;
    bool playerFirst;  // whose closing motion ends first
  };
  const Case cases[] = {{"the player's first", 3, true}, {"the opponent's first", 3, false},
                        {"an opponent without clips", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = std::make_shared<NDPlayerDetail>();
    target->Job = c.opponentJob;
    target->Level = 20;
    target->Name = "Rival";
    target->AvatarArmor = 71;
    target->AvatarWeapon = 72;
    target->AvatarBooster = 73;
    GPvpMgr::Get()->SetTarget(target);
    GUIWndPvPModeLoading* shell = Open<GUIWndPvPModeLoading>();
    auto* page = dynamic_cast<GUILoadingPagePvPMode*>(shell->GetBase());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_OpponentNameText->text(), "Rival");
    EXPECT_EQ(page->m_MyLeveltext->GetText(), "Lv.12");
    EXPECT_EQ(page->m_OpponentLevelText->GetText(), "Lv.20");
    GUI3dPlayer* mine = page->Player();
    GUI3dPlayer* theirs = page->OpPlayer();
    ASSERT_TRUE(mine && theirs);
    GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
    EXPECT_NE(renders->FindRender(page->m_MyCharacterTexture.Get()), nullptr);
    EXPECT_NE(renders->FindRender(page->m_OppositeCharacterTexture.Get()), nullptr);
    EXPECT_EQ(mine->GetJob(), Type_Job::Warrior);
    EXPECT_EQ(theirs->GetJob(), static_cast<Type_Job>(c.opponentJob));
    // The opponent wears its own avatar pieces.
    EXPECT_EQ(theirs->GetPlayerData()->AvatarArmor, 71);
    EXPECT_EQ(theirs->GetPlayerData()->AvatarWeapon, 72);
    EXPECT_EQ(theirs->GetPlayerData()->AvatarBooster, 73);
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return recording(mine) && recording(theirs); }));
    testsupport::RecordingRes* myModel = recording(mine);
    testsupport::RecordingRes* theirModel = recording(theirs);
    EXPECT_EQ(myModel->m_LastPlay.m_AnimationName, "CH_Warrior_Common_UI_Loading_Loop");
    EXPECT_TRUE(myModel->m_LastPlay.m_IsLoop);

    bool ended = false;
    page->PreClose([&] { ended = true; });
    EXPECT_EQ(myModel->m_LastPlay.m_AnimationName, "CH_Warrior_Common_UI_Loading");
    EXPECT_FALSE(myModel->m_LastPlay.m_IsLoop);
    const bool opponentPlays = theirModel->m_HasClips;
    testsupport::RecordingRes* first = c.playerFirst || !opponentPlays ? myModel : theirModel;
    testsupport::RecordingRes* second = first == myModel ? theirModel : myModel;
    first->EndClip(false);
    if (opponentPlays) {
      m_engine->StepSeconds(2.0f, 0.05f);
      EXPECT_FALSE(ended) << "one closing motion still plays";
      EXPECT_TRUE(shell->IsVisible());
      second->EndClip(false);
      second->EndClip(false);  // a second end changes nothing
    }
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return ended; }));
    Step();
    EXPECT_FALSE(shell->IsVisible());
    // Closed, both textures are empty.
    EXPECT_EQ(renders->FindRender(page->m_MyCharacterTexture.Get()), nullptr);
    EXPECT_EQ(renders->FindRender(page->m_OppositeCharacterTexture.Get()), nullptr);
    EXPECT_EQ(page->Player(), nullptr);
  }
}

TEST_F(LoadingPagesTest, WithoutAPageTheModeChangeGoesOnAtOnce) {
  GLoadingPageFactory::s_ShowWindow = [](const std::string&, std::function<void()>) -> IUILoadingPage* {
    return nullptr;
  };
  EnableLog();
  int calls = 0;
  loading->LoadingStart([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "생성된 페이지 객체가 NULL입니다."));
  loading->LoadingEnd([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

}  // namespace

namespace {

class ReconnectionWindowTest : public testsupport::UITest {};

TEST_F(ReconnectionWindowTest, TheReconnectionWaitShowsAModalTopMostWindowUntilItCloses) {
  GAutoReconnectMgr* reconnect = GAutoReconnectMgr::Get();
  reconnect->Reconnect();
  GAutoBattleJoinWindow* wnd = mgr->GetUI<GAutoBattleJoinWindow>();
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
  EXPECT_TRUE(reconnect->IsWindowShown());
  EXPECT_EQ(wnd->zLayer(), GUIWindowBase::eZLayer::eTopMost);
  EXPECT_TRUE(wnd->m_bModal);
  reconnect->StartFail();
  EXPECT_FALSE(wnd->IsVisible());
}

}  // namespace
