// The arena: the player's equipment view and its item popup, the main panel's
// record, recharge and season timers on an injected clock, the entry's checks and its road through the stand-in game
// server (622-624), the league list and the season notice; the entrance's
// timeline on game time with its two player slots and the deck lock, the duel
// shells' back keys and the portrait item's reference checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/DateTime.h"
#include "engine/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/StageMessages.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "stage/entry/GArenaMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "support/WorldFixture.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/widgets/msgbox/GUIWindowSystemMessageBox.h"
#include "ui/items/GUICharEquipInfoBase.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIWndItemPopup.h"
#include "ui/stage/arena/GUIArena.h"
#include "ui/stage/arena/GUIArenaEnterUserSlotBase.h"
#include "ui/stage/UiTextRows.h"
#include "ui/stage/arena/GUIArenaMain.h"
#include "ui/stage/arena/GUIArenaRankNotice.h"
#include "ui/stage/arena/GUIArenaRankSlot.h"
#include "ui/stage/arena/GUIArenaSeasonStart.h"
#include "ui/stage/arena/GUIWindowArena.h"
#include "ui/stage/arena/GUIWindowArenaRankNotice.h"
#include "ui/stage/arena/GUIWindowArenaSeasonStart.h"
#include "ui/stage/arena/GUIArenaEntrance.h"
#include "ui/stage/entry/GUIEntranceWaitText.h"
#include "ui/stage/GUIPortrait_Base.h"
#include "ui/stage/arena/GUIWIndowArenaEntrance.h"
#include "ui/stage/GUIWindowPvpEntrance.h"
#include "ui/stage/GUIWindowPvpMode.h"
#include "ui/stage/GUIWindowPvpModePopup.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

using Op = OperationCode;
int16_t Code(Op op) { return static_cast<int16_t>(op); }

// Texts of the panel and the entrance; the player is in league 2 (Bronze2).
const std::vector<std::pair<int, std::string>> kArenaTexts = {
    {200046, "상대 검색"},   {200048, "준비 완료"},     {200050, "???"},          {200052, "검색 중"},
    {200084, "{0} 리그"},    {200085, "전투력 {0}"},    {203100, "점수 {0}"},     {90211, "덱 선택"},
    {90222, "덱 잠김"},      {200007, "연승 {0}"},      {200009, "최다 {0}"},     {200011, "{0}승 {1}패"},
    {200013, "승률 {0}%"},   {200015, "{0}위 ({1}%)"},  {200017, "점수 {0}"},     {200023, "종료까지 {0}"},
    {200026, "시작까지 {0}"}, {203099, "승강전"},       {200034, "배치"},         {203098, "{0}/{1}"},
    {200033, "{0}초"},       {200032, "{0}:{1}"},       {200086, "{0}점 이상"},   {200037, "{0}점"},
    {200082, "시즌 준비 중"}, {200039, "VP 부족"},      {200040, "{0} {1}개로 입장"}, {200041, "크리스탈 부족"}};

// Sets up master data, a level 12 avatar and an arena record placed straight in GArenaMgr, so
// these tests run without a connection. The derived fixture below adds the server and the clock.
class ArenaWindowsTest : public testsupport::UITest {
 protected:
  // The order matters: the avatar's fields are filled before me.Make() builds it from them, and
  // the arena info goes in last. League 2 and score 1040 are the values the entrance test reads
  // back from its labels.
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql", "masterdata/quest_spell_reward_store.sql",
                                    "masterdata/content_items.sql"},
                                   testsupport::UiTextRows(kArenaTexts));
    me.data.Job = 1;
    me.data.Level = 12;
    me.data.Name = "Hero";
    me.data.CombatPoint = 900;
    ASSERT_NE(me.Make(), nullptr);
    NDStageModeArena info;
    info.League = 2;
    info.Score = 1040;
    GArenaMgr::Get()->SetData(info);
  }
  // Shows a window and steps frames until its show is no longer pending, so that the caller can
  // read its content at once. Callers still check the pointer themselves.
  template <class W>
  W* Open() {
    auto* w = mgr->ShowUI<W>({});
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w;
  }
  static std::string Text(const engine::Ref<GUIKavraFont>& label) { return label.Get()->GetText(); }
  // The attack power of 1200 and the arena score of 1100 are fixed here because the entrance test
  // expects them in the rival's labels. Name and ai are what the cases vary.
  static NDStageModeArenaPrepare Opponent(const std::string& name, bool ai) {
    NDStageModeArenaPrepare target;
    target.Name = name;
    target.IsAiPlayer = ai;
    target.Level = 14;
    target.Job = 2;
    target.AttackPower = 1200;
    target.ArenaScore = 1100;
    return target;
  }

  testsupport::LocalAvatar me;
};

// The timeline has three parts: 2 s of searching, 2 s with the opponent shown, then a count from
// 5, which makes 9 s. A frame is 1/30 s, and each check sits about three frames past its boundary,
// so that rounding of the frame times cannot decide the result.
TEST_F(ArenaWindowsTest, TheEntranceShowsBothPlayersLocksTheDeckForTheLastTwoSecondsAndStartsAtNine) {
  EnableLog();
  m_console->Clear();
  const NDStageModeArenaPrepare target = Opponent("[ff0000]Rival", false);
  GArenaMgr::Get()->SetTargetData(&target);
  auto* window = Open<GUIWIndowArenaEntrance>();
  ASSERT_NE(window, nullptr);
  GUIArenaEntrance* entrance = window->Content();
  ASSERT_NE(entrance, nullptr);
  int starts = 0;
  // The callback counts instead of setting a flag, so that a second start at the end of the
  // timeline would be noticed.
  entrance->Begin([&] { ++starts; });
  GUIArenaEnterUserSlotBase* mine = entrance->m_Player.Get();
  GUIArenaEnterUserSlotBase* other = entrance->m_OtherPlayer.Get();
  GUIEntranceWaitText* wait = entrance->m_WaitText.Get();
  engine::GameObject* lock = entrance->m_SelectDeck.Get()->m_SelectLock.Get();

  // t = 0: the player ready, the opponent searched for, the league by its localised name.
  EXPECT_EQ(Text(entrance->LeagueLabel), "Bronze2 이름 리그");
  EXPECT_EQ(entrance->LeagueSprite.Get()->spriteName(), "LeagueIcon_Bronze2");
  EXPECT_EQ(entrance->TierSprite.Get()->spriteName(), "LeagueNumIcon_Bronze2");
  EXPECT_EQ(Text(mine->EntranceStatusLabel), "준비 완료");
  EXPECT_EQ(Text(mine->Name), "Hero");
  EXPECT_EQ(Text(mine->AttakPower), "전투력 900");
  EXPECT_EQ(Text(mine->ArenaScore), "점수 1040");
  EXPECT_TRUE(mine->m_PortraitDummy.Get()->gameObject()->activeSelf());
  EXPECT_EQ(Text(other->EntranceStatusLabel), "검색 중");
  ASSERT_EQ(other->m_Gauge.m_GaugeInfo.size(), 1u);
  // Both gauges exist from the start; the target count tells them apart. It is 0 for the side
  // still searched for and 100 for the side that is ready.
  EXPECT_EQ(other->m_Gauge.m_GaugeInfo[0].targetCount, 0);
  EXPECT_EQ(mine->m_Gauge.m_GaugeInfo[0].targetCount, 100);
  EXPECT_EQ(Text(other->Name), "???");
  EXPECT_EQ(Text(other->AttakPower), "");
  EXPECT_FALSE(other->m_PortraitDummy.Get()->gameObject()->activeSelf());
  EXPECT_EQ(Text(wait->MainText), "상대 검색");
  EXPECT_EQ(Text(wait->NumText_White), "5");
  EXPECT_FALSE(lock->activeSelf());

  // The back key stays on the entrance.
  EXPECT_TRUE(window->onBack());
  Step(30 * 2 + 3);  // t = 2.1 s: the opponent, its markup made inert
  // The markup is made harmless in the label, while the manager keeps the name as it came,
  // brackets included. Code that compares names must therefore use GetTargetName() and not the
  // label's text.
  EXPECT_EQ(Text(other->Name).find("[ff0000]"), std::string::npos);
  EXPECT_NE(Text(other->Name).find("Rival"), std::string::npos);
  EXPECT_EQ(GArenaMgr::Get()->GetTargetName(), "[ff0000]Rival");
  EXPECT_EQ(Text(other->AttakPower), "전투력 1200");
  EXPECT_EQ(Text(other->ArenaScore), "점수 1100");
  EXPECT_TRUE(other->m_PortraitDummy.Get()->gameObject()->activeSelf());
  // Found, the opponent is ready as the player is: its label, and its gauge filling to full.
  EXPECT_EQ(Text(other->EntranceStatusLabel), "준비 완료");
  EXPECT_EQ(other->m_Gauge.m_GaugeInfo[0].targetCount, 100);
  // Both faces are the faces of the players' jobs.
  EXPECT_FALSE(m_console->Contains(engine::LogLevel::Warning, "DBC_Player does not exit Id:-1"));
  EXPECT_EQ(Text(wait->NumText_White), "5");  // the first two steps leave the number alone

  // Game time stands still: the timeline too.
  engine::Time::SetTimeScale(0);
  // These 90 frames would be 3 s of game time. If the timeline ran on during them, the next check
  // would fall at 7.1 s instead of 4.1 s and find the deck already locked.
  Step(90);
  // The scale goes back to 1 before anything else is stepped, since the rest of the timeline
  // depends on game time moving.
  engine::Time::SetTimeScale(1);
  Step(30 * 2);  // t = 4.1 s: the count begins
  EXPECT_EQ(Text(wait->MainText), "덱 선택");
  EXPECT_EQ(Text(wait->NumText_White), "5");
  // The count began at 4 s with 5, so two seconds later it stands at 3. The deck locks when it
  // reaches 2, at 7 s.
  Step(30 * 2);  // t = 6.1 s: 3, the deck still open
  EXPECT_EQ(Text(wait->NumText_White), "3");
  EXPECT_FALSE(lock->activeSelf());
  Step(30);  // t = 7.1 s: red 2, the deck locked
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_EQ(Text(wait->MainText), "덱 잠김");
  EXPECT_TRUE(wait->NumText_Red.Get()->gameObject()->activeSelf());
  // 45 frames take the time from 7.1 s to 8.6 s, still inside the last second of the count, so no
  // start may have been reported yet.
  Step(30 + 15);  // t = 8.6 s
  EXPECT_EQ(starts, 0);
  Step(15);  // t = 9.1 s: the start once, the window closed, the portraits given back
  EXPECT_EQ(starts, 1);
  // The start is reported first and the window is checked two frames later, which leaves the close
  // time to take effect.
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWIndowArenaEntrance>());
  // The slot is still read after the close. Its gauge list must be empty and its portrait no
  // longer allocated, or each duel would leave a portrait in use.
  EXPECT_TRUE(mine->m_Gauge.m_GaugeInfo.empty());
  EXPECT_FALSE(mine->m_PortraitUICtrl.m_Datas[0]->IsAllocated());
  // Three more seconds pass after the close to show that a finished timeline doesn't fire its
  // callback again.
  Step(90);
  EXPECT_EQ(starts, 1);
}

// Both cases run through the same steps: the first replaces the name of an AI opponent with one
// from the name pool, the second keeps a real player's name but has a league id, 99, without a
// row.
TEST_F(ArenaWindowsTest, AGeneratedOpponentTakesAPoolNameAndAMissingLeagueReadsError) {
  struct Case {
    NDStageModeArenaPrepare target;
    int32_t league;
    std::string name, label;
  };
  const std::vector<Case> cases = {
      {Opponent("Bot_17", true), 2, "검은 기사", "Bronze2 이름 리그"},  // the one named pool row of kind 2
      {Opponent("Ann", false), 99, "Ann", "ERROR"},
  };
  for (const Case& c : cases) {
    NDStageModeArena info;
    info.League = c.league;
    // The league and the target are replaced before the window opens, because the entrance takes
    // its texts from the manager.
    GArenaMgr::Get()->SetData(info);
    GArenaMgr::Get()->SetTargetData(&c.target);
    auto* window = Open<GUIWIndowArenaEntrance>();
    GUIArenaEntrance* entrance = window->Content();
    // No start callback is given, so the end of the timeline must also cope with an empty one.
    entrance->Begin(nullptr);
    Step(30 * 2 + 3);
    EXPECT_EQ(Text(entrance->m_OtherPlayer.Get()->Name), c.name);
    // The pool name has to reach the manager as well as the label, so that both report "검은 기사" and
    // not "Bot_17".
    EXPECT_EQ(GArenaMgr::Get()->GetTargetName(), c.name);
    EXPECT_EQ(Text(entrance->LeagueLabel), c.label);
    // 240 frames after the first 63 make 10.1 s, past the 9 s of the timeline. The window has
    // closed by itself before the next case opens it again.
    Step(30 * 8);
    EXPECT_FALSE(mgr->IsVisible<GUIWIndowArenaEntrance>());
  }
}

// Builds a slot by hand with three labels and leaves the score label, the portrait dummy and the
// gauge unwired. SetInfo and End must pass over what is not there and still fill the rest.
TEST_F(ArenaWindowsTest, ASlotWithoutAScoreLabelFillsTheRest) {
  auto* go = engine::GameObject::Create("Slot");
  // Adds the engine's label before GUIKavraFont on the same object, so the plain label is already
  // there when the font component is made.
  auto label = [&](const char* name) {
    auto* child = engine::GameObject::Create(name, go->transform());
    child->AddComponent<engine::Label>();
    return child->AddComponent<GUIKavraFont>();
  };
  auto* slot = go->AddComponent<GUIArenaEnterUserSlotBase>();
  slot->Name.Reset(label("Name"));
  slot->AttakPower.Reset(label("Power"));
  slot->EntranceStatusLabel.Reset(label("Status"));
  Step();
  slot->Initialize();
  slot->SetInfo("Duelist", 20, 1, 0, 777, 5);
  EXPECT_EQ(Text(slot->Name), "Duelist");
  EXPECT_EQ(Text(slot->AttakPower), "전투력 777");
  EXPECT_EQ(Text(slot->EntranceStatusLabel), "준비 완료");
  // End is called on the half-wired slot too, since giving back its resources must not depend on
  // the unset references either.
  slot->End();
}

TEST_F(ArenaWindowsTest, TheDuelRequestWindowsCloseOnTheBackKeyAndTheEntranceKeepsIt) {
  // A body with nothing but a panel is enough here, because the test looks at the windows' own
  // back key handling and not at their content.
  const std::string empty = R"({"version": 1, "root": {"name": "Body", "components": [{"type": "Panel"}]}})";
  Put("UI/Mode_Pvp.prefab", empty);
  Put("UI/Mode_PvpPopup.prefab", empty);
  Put("UI/Mode_PvpEntrance.prefab", empty);
  // A generic lambda, as the three windows have different types. onBack() returns true whether the
  // window closes or stays, so only the visibility two frames later tells the cases apart.
  auto check = [&](auto* window, bool closes) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(window->onBack());
    Step(2);
    EXPECT_EQ(window->IsVisible(), !closes) << window->ClassName();
  };
  check(Open<GUIWindowPvpMode>(), true);
  check(Open<GUIWindowPvpModePopup>(), true);
  check(Open<GUIWindowPvpEntrance>(), false);
}

TEST_F(ArenaWindowsTest, APortraitWithoutItsLevelLabelWarnsOnceWhenMadeAndKeepsItsData) {
  EnableLog();
  auto* go = engine::GameObject::Create("Portrait");
  // The object stays inactive while its references are wired. Otherwise the portrait could run its
  // start-up check before the sprites are set and warn about more than the level label.
  go->SetActive(false);
  auto* portrait = go->AddComponent<GUIPortrait_Base>();
  auto sprite = [&](const char* name) {
    return engine::GameObject::Create(name, go->transform())->AddComponent<engine::Sprite>();
  };
  portrait->m_SprLv.Reset(sprite("Lv"));
  portrait->m_SprMainIcon.Reset(sprite("Icon"));
  portrait->m_SprContentsName.Reset(sprite("Name"));
  portrait->m_SprBG.Reset(sprite("BG"));
  auto* name = engine::GameObject::Create("RaidName", go->transform());
  name->AddComponent<engine::Label>();
  portrait->m_ContentsName.Reset(name->AddComponent<GUIKavraFont>());
  portrait->m_Protect.Reset(engine::GameObject::Create("Protect", go->transform()));
  // Cleared after the wiring and just before the activation, so that the lines counted below come
  // from the portrait's own start.
  m_console->Clear();
  go->SetActive(true);
  Step(3);
  size_t warnings = 0;
  // Each matching line must name m_Level, and the total must be one. This catches a warning for a
  // wired reference as well as a warning repeated on each of the three frames.
  for (const auto& line : m_console->lines())
    if (line.text.find("GameObject is Null") != std::string::npos) {
      ++warnings;
      EXPECT_NE(line.text.find("m_Level"), std::string::npos) << line.text;
    }
  EXPECT_EQ(warnings, 1u);
  // The value is wrapped in std::string on purpose: Data is read back with any_cast<std::string>,
  // which would throw if a plain character pointer had been stored.
  portrait->SetUIData(std::string("raid"));
  EXPECT_EQ(std::any_cast<std::string>(portrait->Data), "raid");
}


// -- the main panel, against the stand-in game server

class ArenaMainTest : public ArenaWindowsTest {
 protected:
  // The presenter and the clock are in place before the connection, so whatever runs from then on
  // already uses them. Setting seen last makes the frames of the connecting itself count as read.
  void SetUp() override {
    ArenaWindowsTest::SetUp();
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    // The source captures this fixture and returns the clock member at each call, so changing
    // clock is enough to move the device time. Because of the capture, TearDown has to reset the
    // source before the fixture goes away.
    engine::DeviceClock::SetSource([this] { return clock; }, engine::TimeSpan(0));
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
    seen = server.Messages().size();
  }
  // The clock is reset last, so code that runs while the windows are taken down still reads the
  // test's time.
  void TearDown() override {
    ArenaWindowsTest::TearDown();
    testsupport::EndMainThreadReads();
    engine::DeviceClock::Reset();
  }
  // Steps whole seconds of game time and of the device clock together.
  void Pass(int seconds) {
    // The device clock moves before the frame is stepped, so the frame already sees the new
    // second. Plain Step() calls leave the device clock where it is and move game time alone.
    for (int i = 0; i < seconds; ++i) {
      clock = clock.AddSeconds(1);
      Step(1, 1.0f);
    }
  }
  // The answer to every arena info request; WaitInfo steps until it has arrived.
  void ScriptInfo(NDStageModeArena info) {
    // KeepWin serves as a tag for the answer: the first one scripted carries 101, the next 102,
    // and so on. It overwrites what the test put there, so KeepWin cannot be used for a check of
    // its own.
    info.KeepWin = ++marker;
    server.Script(Code(Op::STAGE_MODE_ARENA), {{Code(Op::STAGE_MODE_ARENA), 0, protojson::Write(info)}});
  }
  void WaitInfo() {
    // Comparing with the marker keeps data left from an earlier answer, or set directly by SetUp,
    // from ending the wait. The two frames after it let the panel fill and count as game time in
    // the timer tests.
    ASSERT_TRUE(testsupport::StepUntil(
        *m_engine, [&] { return GArenaMgr::Get()->GetData() && GArenaMgr::Get()->GetData()->KeepWin == marker; }));
    Step(2);
  }
  // Opening the arena sends the info request, so the answer must be scripted before this is
  // called. Returns null when the window or its content isn't there, which callers assert on.
  GUIArenaMain* OpenArena() {
    auto* w = mgr->ShowUI<GUIWindowArena>();
    testsupport::StepUntil(*m_engine, [&] { return w && !mgr->IsShowPending(w); });
    GUIArena* content = w ? w->GetChildWnd<GUIArena>() : nullptr;
    return content ? content->ArenaMain.Get() : nullptr;
  }
  // The frames received since the last call (the login left out): once at
  // least `atLeast` are in, and the server holds all the client wrote by then,
  // so that a request that should not have gone (or went twice) is among them.
  // The wait for them steps frames of no game time: what the game time the
  // test stepped sent, not a request due later.
  std::vector<testsupport::ServerFrame> Sent(size_t atLeast = 0) {
    // Reads from the seen mark onwards without moving it, so it can be polled while waiting and
    // then run once more for the result.
    auto read = [&] {
      std::vector<testsupport::ServerFrame> out;
      const auto frames = server.Messages();
      for (size_t i = seen; i < frames.size(); ++i)
        if (frames[i].opCode != Code(Op::LOGIN_AUTH)) out.push_back(frames[i]);
      return out;
    };
    if (atLeast) testsupport::StepStillUntil(*m_engine, [&] { return read().size() >= atLeast; });
    EXPECT_TRUE(testsupport::ServerHoldsAllWritten(server));
    std::vector<testsupport::ServerFrame> out = read();
    // Moving the mark uses the frames up: the next call reports only what came later. Tests rely
    // on this when they drop the opening request before they look at an entry's requests.
    seen = server.Messages().size();
    return out;
  }
  // Gives the operation codes alone and uses up the frames just as Sent does. With no count given
  // it doesn't wait for a frame, which is how the tests check that nothing was sent.
  std::vector<int16_t> Codes(size_t atLeast = 0) {
    std::vector<int16_t> codes;
    for (const auto& f : Sent(atLeast)) codes.push_back(f.opCode);
    return codes;
  }
  // The base record for the server tests: an open season, three entries left and 40 games played.
  // Tests change only the fields they are about.
  static NDStageModeArena Info() {
    NDStageModeArena info;
    info.League = 2;
    info.Score = 1040;
    info.SeasonOpen = true;
    info.JoinCountLimit = 3;
    info.Win = 30;
    info.Lose = 10;
    return info;
  }

  testsupport::StandInGameServer server;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  engine::DateTime clock{2026, 3, 2, 10, 0, 0};
  // Index into server.Messages() of the first frame that Sent has not yet returned.
  size_t seen = 0;
  // Tag of the last scripted info. It starts well above zero so that a default record cannot be
  // taken for an answer.
  int marker = 100;
};

TEST_F(ArenaMainTest, TheRecordFillsFromTheArenaInfoAndTheRechargeCountsDownOnTheDeviceClock) {
  NDStageModeArena info = Info();
  info.Win = 3;
  info.Lose = 2;
  info.MatchMode = 1;
  // Rank 5 of 200 players is 2.5 percent, which the panel shows as 2%, without the fraction. In
  // the same way 3 wins in 5 games give 60%.
  info.Rank = 5;
  info.RankJoinCount = 200;
  info.JoinCountLimit = 2;
  info.LeftSeconds = 125;
  ScriptInfo(info);
  GUIArenaMain* main = OpenArena();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Codes(1), std::vector<int16_t>{Code(Op::STAGE_MODE_ARENA)});
  WaitInfo();
  EXPECT_EQ(Text(main->Win), "3승 2패");
  EXPECT_EQ(Text(main->WinRate), "승률 60%");
  EXPECT_EQ(Text(main->Rank), "5위 (2%)");
  EXPECT_EQ(Text(main->Score), "점수 1040");
  EXPECT_EQ(Text(main->LeagueName), "Bronze2 이름");  // the localised name
  EXPECT_EQ(main->LeagueMark.Get()->spriteName(), "LeagueIcon_Bronze2");
  EXPECT_EQ(Text(main->TodayEnterCount), "2/5");
  EXPECT_EQ(Text(main->RequireVp), "4");
  EXPECT_TRUE(main->MatchModeMark.Get()->activeSelf());  // five games: a newcomer, whatever the mode
  EXPECT_TRUE(main->RechargeTime.Get()->gameObject()->activeSelf());
  EXPECT_FALSE(main->TodayEnterCountFull.Get()->gameObject()->activeSelf());
  // The answer said 125 s and the timer shows 129 s, as 2 minutes and 9 seconds: 4 s are added
  // before the panel asks again.
  EXPECT_EQ(Text(main->RechargeTime), "02:09");
  // The info sets no league close time, so the season timer must stay off while the recharge timer
  // runs.
  EXPECT_TRUE(main->m_SeasonTimer.IsStart() == false);

  Pass(70);  // 59 s left: seconds only
  EXPECT_EQ(Text(main->RechargeTime), "59초");
  Pass(58);
  Step(27);  // a frame short of 129 s after the answer (WaitInfo's two frames counted)
  EXPECT_TRUE(Codes().empty());
  Step(3);  // asked again
  EXPECT_EQ(Codes(1), std::vector<int16_t>{Code(Op::STAGE_MODE_ARENA)});
}

// One case has no close time and must stay quiet for 200 s; the other closes in 30 s and asks
// again at 35 s. The recharge timer is off in both, so a request can't come from it.
TEST_F(ArenaMainTest, AFullCountRunsNoRechargeTimerAndTheSeasonTimerAsksAgainFiveSecondsAfterTheClose) {
  struct Case {
    int32_t closeSeconds;
    int askedAgainAfter;  // seconds; 0: not within 200 s
  };
  const Case cases[] = {{0, 0}, {30, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeSeconds);
    NDStageModeArena info = Info();
    info.LeftSeconds = 0;
    info.LeagueCloseSeconds = c.closeSeconds;
    ScriptInfo(info);
    GUIArenaMain* main = OpenArena();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(Codes(1), std::vector<int16_t>{Code(Op::STAGE_MODE_ARENA)});
    WaitInfo();
    EXPECT_TRUE(main->TodayEnterCountFull.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(main->TodayEnterCount.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(main->RechargeTime.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(main->m_RechargeTimer.IsStart());
    EXPECT_EQ(Text(main->RechargeTime), "10:00");  // the charge time of league row 1
    if (c.askedAgainAfter) {
      // For the 30 s case this is 34 s. With 27 frames and the two of WaitInfo it comes to 34.97
      // s, and the three frames after the check carry it past 35 s.
      Pass(c.askedAgainAfter - 1);
      Step(27);  // a frame short of the re-ask's time after the answer (WaitInfo's two frames counted)
      EXPECT_TRUE(Codes().empty());
      Step(3);
      EXPECT_EQ(Codes(1), std::vector<int16_t>{Code(Op::STAGE_MODE_ARENA)});
    } else {
      Pass(200);
      EXPECT_TRUE(Codes().empty());
    }
    mgr->CloseUI<GUIWindowArena>(true);  // the next case opens a new window
    Step(2);
  }
}

TEST_F(ArenaMainTest, AFreeEntryFindsTheOpponentCountsDownAndStartsTheBattle) {
  NDStageModeArena info = Info();
  // One entry left is the smallest count that is still free, so the entry must go through without
  // a price question and without crystals.
  info.JoinCountLimit = 1;
  ScriptInfo(info);
  NDStageModeArenaPrepare rival = Opponent("Rival", false);
  server.Script(Code(Op::STAGE_MODE_ARENA_PREPARE),
                {{Code(Op::STAGE_MODE_ARENA_PREPARE), 0, protojson::Write(rival)}});
  GUserDataMgr::Get()->VP = 4;  // exactly the arena field's need
  GUIArenaMain* main = OpenArena();
  ASSERT_NE(main, nullptr);
  // Takes the request sent by the opening out of the way, so that the next Sent returns the
  // entry's request alone.
  Codes(1);
  WaitInfo();
  main->OnEntrance();
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);  // no price question
  std::vector<testsupport::ServerFrame> sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].opCode, Code(Op::STAGE_MODE_ARENA_PREPARE));
  EXPECT_NE(sent[0].body.find("\"UseCrystal\":false"), std::string::npos) << sent[0].body;
  // The entrance opens only once the scripted opponent has arrived, and its 9 s are counted from
  // here.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWIndowArenaEntrance>(); }));
  GUIArenaEntrance* entrance = mgr->GetUI<GUIWIndowArenaEntrance>()->Content();
  Step(30 * 3);
  EXPECT_EQ(Text(entrance->m_OtherPlayer.Get()->Name), "Rival");
  EXPECT_TRUE(Codes().empty());
  // 90 and 179 frames make 269, one short of the 270 that 9 s take. The six frames after the check
  // cross the end with some to spare.
  Step(30 * 5 + 29);  // a frame short of 2 + 2 + 5 s
  EXPECT_TRUE(Codes().empty());
  Step(6);
  EXPECT_EQ(Codes(1), std::vector<int16_t>{Code(Op::STAGE_MODE_ARENA_START)});
  EXPECT_FALSE(mgr->IsVisible<GUIWIndowArenaEntrance>());
}

TEST_F(ArenaMainTest, TheEntryChecksRefuseInOrderAndAPaidEntryAsksForItsPriceFirst) {
  struct Case {
    const char* what;
    bool seasonOpen;
    int32_t joinCountLimit, league, vp, crystal;
    std::string box;       // the first box's text, empty for none
    bool pressOk;          // on that box
    std::string secondBox; // after the press
    int prepares;          // 623 requests sent
    bool useCrystal;
  };
  // The rows fix the order of the checks. With VP 3 of the needed 4 and no entry left, the VP
  // message must win over the price question. With 49 crystals the question still comes, and the
  // shortage shows only after OK.
  const Case cases[] = {
      {"a closed season, entries left", false, 3, 2, 100, 0, "시즌 준비 중", false, "", 0, false},
      {"VP one short, checked before the count", true, 0, 2, 3, 100, "VP 부족", false, "", 0, false},
      {"paid with crystals equal to the price", true, 0, 2, 100, 50, "Crystal 이름 50개로 입장", true, "", 1, true},
      {"paid with a crystal short", true, 0, 2, 100, 49, "Crystal 이름 50개로 입장", true, "크리스탈 부족", 0, false},
      {"paid in a league without its row", true, 0, 7, 100, 500, "", false, "", 0, false},
  };
  ScriptInfo(Info());
  ASSERT_NE(OpenArena(), nullptr);
  GUIArenaMain* main = mgr->GetUI<GUIWindowArena>()->GetChildWnd<GUIArena>()->ArenaMain.Get();
  Codes(1);
  WaitInfo();
  Step(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NDStageModeArena info = Info();
    info.SeasonOpen = c.seasonOpen;
    info.JoinCountLimit = c.joinCountLimit;
    info.League = c.league;
    // The record is put straight into the manager instead of being fetched, since OnEntrance
    // decides from what the manager holds. No info request then mixes with the frames counted
    // below.
    GArenaMgr::Get()->SetData(info);
    GUserDataMgr::Get()->VP = c.vp;
    GUserDataMgr::Get()->Crystal = c.crystal;
    // The history keeps the boxes of the earlier rows too, so a new box is recognised by the count
    // going up by one.
    const size_t shown = boxes->History().size();
    main->OnEntrance();
    if (c.box.empty()) {
      EXPECT_EQ(boxes->History().size(), shown);
    } else {
      ASSERT_EQ(boxes->History().size(), shown + 1);
      EXPECT_EQ(boxes->History().back().message, c.box);
      if (c.pressOk) {
        ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
      } else {
        // A refusal has a single button and a question has two, so the press must fit the box that
        // is open. Cancel on a question must not send anything.
        boxes->Press(boxes->GetOpenBox()->Box().okShown ? GMessageBoxButton::Cancel : GMessageBoxButton::OnlyOK);
      }
      if (!c.secondBox.empty()) {
        EXPECT_EQ(boxes->History().back().message, c.secondBox);
        boxes->Press(GMessageBoxButton::Cancel);
      }
    }
    // The expected number is also the number waited for. For 0 there is no wait, but the server
    // must hold all that was written, so a stray request would still be found.
    const std::vector<testsupport::ServerFrame> sent = Sent(static_cast<size_t>(c.prepares));
    ASSERT_EQ(sent.size(), static_cast<size_t>(c.prepares));
    if (c.prepares) {
      EXPECT_EQ(sent[0].opCode, Code(Op::STAGE_MODE_ARENA_PREPARE));
      EXPECT_NE(sent[0].body.find(c.useCrystal ? "\"UseCrystal\":true" : "\"UseCrystal\":false"), std::string::npos);
    }
    GArenaMgr::Get()->ClearRefreshUI();
  }
  // A league without a row ends the entry without a box or a request; the log line is its only
  // trace.
  EXPECT_TRUE(m_console->Contains("DBC_ArenaLeague does not contain Id :7"));
}

TEST_F(ArenaMainTest, AnOpponentSearchAnsweredWithoutAnOpponentShowsTheErrorAndStops) {
  NDStageModeArena info = Info();
  ScriptInfo(info);
  // The answer carries a non-zero code and an empty body, so there is no opponent to show. The
  // entry must stop at the error message.
  server.Script(Code(Op::STAGE_MODE_ARENA_PREPARE), {{Code(Op::STAGE_MODE_ARENA_PREPARE), 1550, ""}});
  GUserDataMgr::Get()->VP = 100;
  GUIArenaMain* main = OpenArena();
  ASSERT_NE(main, nullptr);
  Codes(1);
  WaitInfo();
  main->OnEntrance();
  EXPECT_EQ(Codes(1), std::vector<int16_t>{Code(Op::STAGE_MODE_ARENA_PREPARE)});
  ASSERT_TRUE(testsupport::StepUntil(
      *m_engine, [&] { return GSystemMessageBox::Get()->GetLastMessage() == GUIArenaMain::kArenaError; }));
  Step(5);
  EXPECT_FALSE(mgr->IsVisible<GUIWIndowArenaEntrance>());
  EXPECT_TRUE(Codes().empty());
  // Nor is the search asked again once the error's two seconds are over.
  Step(30 * 2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowSystemMessageBox>());
  EXPECT_TRUE(Codes().empty());
}

TEST_F(ArenaMainTest, TheEquipmentViewShowsTheWornItemsAndATouchedOneOpensTheLeftPopupWithoutButtons) {
  auto sword = std::make_shared<GItemData>();
  sword->ObjectId = 1;
  sword->TableId = 3001;  // a weapon
  sword->Slot = 1;
  sword->Flags = ItemFlags::Equipped;
  // The sword is in the item manager before the arena opens, so the view must find it while it is
  // being built.
  GItemMgr::Get()->CreateItem(sword);
  ScriptInfo(Info());
  ASSERT_NE(OpenArena(), nullptr);
  GUIArena* content = mgr->GetUI<GUIWindowArena>()->GetChildWnd<GUIArena>();
  GUICharEquipInfoBase* equip = content->EquipInfo.Get();
  ASSERT_NE(equip, nullptr);
  ASSERT_EQ(equip->m_EquipSlot.size(), 15u);
  // The item's Slot 1 appears at index 0: the shown list starts at zero while the item slots start
  // at one.
  ASSERT_NE(equip->ShownItems()[0], nullptr);
  EXPECT_EQ(equip->ShownItems()[0]->GetTableId(), 3001);
  for (size_t i = 1; i < equip->ShownItems().size(); ++i) EXPECT_EQ(equip->ShownItems()[i], nullptr) << i;

  equip->m_EquipSlot[0].Get()->SlotAction();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWndItemLeftPopup>(); }));
  Step(2);
  auto* popup = mgr->GetUI<GUIWndItemLeftPopup>();
  EXPECT_EQ(popup->Position(), engine::Vector3(-320, -41, 0));
  auto* bar = popup->gameObject()->GetComponentInChildren<GUIPopupButtonCtrl>(true);
  ASSERT_NE(bar, nullptr);
  // An unset button and an inactive one both count as not shown, so the check holds however the
  // popup leaves out its buttons.
  for (const auto* button : {&bar->ButtonLeft, &bar->ButtonCenter, &bar->ButtonRight})
    EXPECT_FALSE(button->Get() && button->Get()->activeSelf());

  // A new item on the body redraws the view; the close ends it with the popup.
  auto armour = std::make_shared<GItemData>(*sword);
  // The copy keeps the sword's Equipped flag. It needs its own object id to be a second item and
  // another slot so as not to take the sword's place.
  armour->ObjectId = 2;
  armour->TableId = 3002;
  armour->Slot = 2;
  GItemMgr::Get()->CreateItem(armour);
  GItemMgr::Get()->RefreshUI();  // as the item answers' handlers do
  Step(2);
  int shown = 0;
  for (const auto& item : equip->ShownItems()) shown += item ? 1 : 0;
  EXPECT_EQ(shown, 2);
  mgr->CloseUI<GUIWindowArena>(false);
  Step(2);
  // Closing must empty the slots and take the item popup along, as the popup would otherwise stay
  // open over a view that has ended.
  EXPECT_TRUE(equip->m_EquipSlot.empty());
  EXPECT_FALSE(mgr->IsVisible<GUIWndItemLeftPopup>());
}

// The lowest league begins at 0, so its row shows the score of the league above it: 1000, from
// Bronze2. That league comes before it in the table and Bronze1 with 1500 comes after it, so
// taking the following row would give the wrong number.
TEST_F(ArenaMainTest, TheLeagueListShowsEveryLeagueAndTheLowestOneTheScoreOfTheNext) {
  auto* popup = mgr->ShowUI<GUIWindowArenaRankNotice>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return popup->IsVisible(); }));
  Step(3);
  GUIScrollView* list = popup->GetChildWnd<GUIArenaRankNotice>()->ScrollView.Get();
  // The fixture's leagues in table order: Bronze2 (1000), Bronze3 (0), Bronze1 (1500).
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Bronze2 이름", "1000점"}, {"Bronze3 이름", "1000점 이상"}, {"Bronze1 이름", "1500점"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    engine::GameObject* row = list->GetItem(static_cast<int>(i));
    ASSERT_NE(row, nullptr) << i;
    GUIArenaRankSlot* slot = row->GetComponent<GUIArenaRankSlot>();
    EXPECT_EQ(Text(slot->LeagueTypeLabel), expected[i].first);
    EXPECT_EQ(Text(slot->LeagueTypeScoreLabel), expected[i].second);
  }
  EXPECT_TRUE(popup->onBack());
  Step(2);
  EXPECT_FALSE(popup->IsVisible());
}

TEST_F(ArenaMainTest, TheSeasonNoticeIgnoresInputWhileFadingInAndFadesOutBeforeClosing) {
  NDStageModeArena info = Info();
  // This flag in the info answer is what brings up the notice; the test opens only the arena
  // window itself.
  info.SeasonFirst = true;
  ScriptInfo(info);
  ASSERT_NE(OpenArena(), nullptr);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWindowArenaSeasonStart>(); }));
  Step(2);
  auto* window = mgr->GetUI<GUIWindowArenaSeasonStart>();
  GUIArenaSeasonStart* notice = window->GetChildWnd<GUIArenaSeasonStart>();
  EXPECT_EQ(notice->LeagueIcon.Get()->spriteName(), "LeagueIcon_Bronze2");
  // The back key is reported as handled even though it does nothing yet, so it can't pass on to
  // the arena window below.
  EXPECT_TRUE(window->onBack());  // during the fade-in: ignored
  notice->onClick(nullptr);
  EXPECT_FALSE(notice->IsEnding);
  Step(36);  // 1.2 s: faded in
  EXPECT_TRUE(notice->Init);
  EXPECT_TRUE(window->onBack());
  EXPECT_TRUE(notice->IsEnding);
  // Half a second into the fade-out the window must still be up; one second later it must be gone.
  // The close therefore waits for the fade and doesn't follow the key at once.
  Step(15);
  EXPECT_TRUE(window->IsVisible());  // still fading out
  Step(30);
  EXPECT_FALSE(window->IsVisible());
}

}  // namespace
