// The arena: the entrance's timeline on game time with its two player slots
// and the deck lock, the duel shells' back keys and the portrait item's
// reference checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/protocol/records/StageMessages.h"
#include "stage/entry/GArenaMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/stage/GUIArenaEnterUserSlotBase.h"
#include "ui/stage/GUIArenaEntrance.h"
#include "ui/stage/GUIEntranceWaitText.h"
#include "ui/stage/GUIPortrait_Base.h"
#include "ui/stage/GUIWIndowArenaEntrance.h"
#include "ui/stage/GUIWindowPvpEntrance.h"
#include "ui/stage/GUIWindowPvpMode.h"
#include "ui/stage/GUIWindowPvpModePopup.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// Interface texts under their ids, as master-data rows.
std::string UiTexts(const std::vector<std::pair<int, std::string>>& texts) {
  // Each text gives two rows: the words go into the language table under a key counted up from
  // 88000, and the interface row ties the id to that key. With kEntranceTexts, 200046 points to
  // key 88000 and 200048 to 88001. The texts go into the SQL as they are, so a text must hold no
  // single quote, and the list must not be empty or the INSERT has no values.
  std::string lang, ids;
  int key = 88000;
  for (const auto& [id, text] : texts) {
    lang += (lang.empty() ? "" : ", ") + ("(" + std::to_string(key) + ", '" + text + "')");
    ids += (ids.empty() ? "" : ", ") + ("(" + std::to_string(id) + ", 'T" + std::to_string(id) + "', '', " +
                                        std::to_string(key) + ", '', 'FFFFFF', 0)");
    ++key;
  }
  return "INSERT INTO \"Lang_UIString_Kor\" VALUES " + lang + "; INSERT INTO \"Type_UIGameString\" VALUES " + ids + ";";
}

// Texts of the entrance; the player is in league 2 (Bronze2).
const std::vector<std::pair<int, std::string>> kEntranceTexts = {
    {200046, "상대 검색"}, {200048, "준비 완료"}, {200050, "???"},     {200052, "검색 중"}, {200084, "{0} 리그"},
    {200085, "전투력 {0}"}, {203100, "점수 {0}"}, {90211, "덱 선택"}, {90222, "덱 잠김"}};

// Fixture for the arena tests: a player of league 2 with score 1040 and combat point 900, the
// values the entrance's own slot is expected to show.
class ArenaWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    // The entrance texts are passed as extra SQL beside the shared scripts, so the labels expected
    // below depend on kEntranceTexts.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql", "masterdata/quest_spell_reward_store.sql"},
                                   UiTexts(kEntranceTexts));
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
  template <class W>
  W* Open() {
    // Showing may take some frames, so this steps up to five times while the show is pending. The
    // bound keeps a window that fails to load from hanging the test; the pointer comes back either
    // way, and the caller has to check it.
    auto* w = mgr->ShowUI<W>({});
    for (int i = 0; i < 5 && mgr->IsShowPending(w); ++i) Step();
    return w;
  }
  static std::string Text(const engine::Ref<GUIKavraFont>& label) { return label.Get()->GetText(); }
  // Power 1200 and score 1100 differ from the player's 900 and 1040, so a slot filled from the
  // wrong side fails the label checks.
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

TEST_F(ArenaWindowsTest, TheEntranceShowsBothPlayersLocksTheDeckForTheLastTwoSecondsAndStartsAtNine) {
  const NDStageModeArenaPrepare target = Opponent("[ff0000]Rival", false);
  GArenaMgr::Get()->SetTargetData(&target);
  auto* window = Open<GUIWIndowArenaEntrance>();
  ASSERT_NE(window, nullptr);
  GUIArenaEntrance* entrance = window->Content();
  ASSERT_NE(entrance, nullptr);
  int starts = 0;
  // The callback only counts, so the test can tell a missing start from a repeated one.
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
  EXPECT_EQ(Text(other->Name), "???");
  EXPECT_EQ(Text(other->AttakPower), "");
  EXPECT_FALSE(other->m_PortraitDummy.Get()->gameObject()->activeSelf());
  EXPECT_EQ(Text(wait->MainText), "상대 검색");
  EXPECT_EQ(Text(wait->NumText_White), "5");
  EXPECT_FALSE(lock->activeSelf());

  // The back key stays on the entrance.
  EXPECT_TRUE(window->onBack());
  // Steps run at 30 to the second of game time, so 63 steps make 2.1 s. The three extra steps keep
  // each later check a tenth of a second past its whole second instead of right on the edge.
  Step(30 * 2 + 3);  // t = 2.1 s: the opponent, its markup made inert
  EXPECT_EQ(Text(other->Name).find("[ff0000]"), std::string::npos);
  EXPECT_NE(Text(other->Name).find("Rival"), std::string::npos);
  // The manager keeps the name as it was received; the markup is made inert only for the label.
  EXPECT_EQ(GArenaMgr::Get()->GetTargetName(), "[ff0000]Rival");
  EXPECT_EQ(Text(other->AttakPower), "전투력 1200");
  EXPECT_EQ(Text(other->ArenaScore), "점수 1100");
  EXPECT_TRUE(other->m_PortraitDummy.Get()->gameObject()->activeSelf());
  EXPECT_EQ(Text(wait->NumText_White), "5");  // the first two steps leave the number alone

  // Game time stands still: the timeline too.
  engine::Time::SetTimeScale(0);
  // These 90 steps would be 3 s of running time. If the timeline counted them, the next check
  // would fall at 7.1 s, with the number at 2 and the deck locked, instead of at 4.1 s.
  Step(90);
  engine::Time::SetTimeScale(1);
  // 63 + 60 counted steps make 4.1 s. The number still reads 5, and it drops by one a second from
  // here: 3 at 6.1 s and 2 at 7.1 s.
  Step(30 * 2);  // t = 4.1 s: the count begins
  EXPECT_EQ(Text(wait->MainText), "덱 선택");
  EXPECT_EQ(Text(wait->NumText_White), "5");
  Step(30 * 2);  // t = 6.1 s: 3, the deck still open
  EXPECT_EQ(Text(wait->NumText_White), "3");
  // Checked just before the lock is due, so a lock that comes a second early is caught here.
  EXPECT_FALSE(lock->activeSelf());
  Step(30);  // t = 7.1 s: red 2, the deck locked
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_EQ(Text(wait->MainText), "덱 잠김");
  EXPECT_TRUE(wait->NumText_Red.Get()->gameObject()->activeSelf());
  // 258 counted steps, 8.6 s: late in the last second, yet the start must not have fired.
  Step(30 + 15);  // t = 8.6 s
  EXPECT_EQ(starts, 0);
  Step(15);  // t = 9.1 s: the start once, the window closed, the portraits given back
  EXPECT_EQ(starts, 1);
  // The close takes effect in the frames after the start, so visibility is read two steps later.
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWIndowArenaEntrance>());
  // The slot is read through the pointer taken while the window was open, so this relies on the
  // slot outliving the close. An empty gauge list and an unallocated first portrait entry show
  // that the slot let go of what it had borrowed.
  EXPECT_TRUE(mine->m_Gauge.m_GaugeInfo.empty());
  EXPECT_FALSE(mine->m_PortraitUICtrl.m_Datas[0]->IsAllocated());
  // Three more seconds after the end: a timeline still running would raise the count above one.
  Step(90);
  EXPECT_EQ(starts, 1);
}

TEST_F(ArenaWindowsTest, AGeneratedOpponentTakesAPoolNameAndAMissingLeagueReadsError) {
  // One pass of the entrance: the opponent and league put in, then the name and league label
  // expected.
  struct Case {
    NDStageModeArenaPrepare target;
    int32_t league;
    std::string name, label;
  };
  // The first case shows that an AI opponent's own name, Bot_17, is replaced. The second keeps the
  // name of a real player, while league 99, which has no text, turns the label into ERROR.
  const std::vector<Case> cases = {
      {Opponent("Bot_17", true), 2, "검은 기사", "Bronze2 이름 리그"},  // the one named pool row of kind 2
      {Opponent("Ann", false), 99, "Ann", "ERROR"},
  };
  for (const Case& c : cases) {
    NDStageModeArena info;
    info.League = c.league;
    GArenaMgr::Get()->SetData(info);
    // The target is handed over by address; the cases live through the whole loop, so the pointer
    // stays valid during the run.
    GArenaMgr::Get()->SetTargetData(&c.target);
    auto* window = Open<GUIWIndowArenaEntrance>();
    GUIArenaEntrance* entrance = window->Content();
    // No start callback is given, so the timeline must also reach its end without one.
    entrance->Begin(nullptr);
    Step(30 * 2 + 3);
    EXPECT_EQ(Text(entrance->m_OtherPlayer.Get()->Name), c.name);
    // Unlike the markup case, the manager's name is the replaced one too, so the label and later
    // readers of the name agree.
    EXPECT_EQ(GArenaMgr::Get()->GetTargetName(), c.name);
    EXPECT_EQ(Text(entrance->LeagueLabel), c.label);
    // 63 + 240 steps make 10.1 s, past the start at 9 s, so the window has closed before the next
    // case opens it again.
    Step(30 * 8);
    EXPECT_FALSE(mgr->IsVisible<GUIWIndowArenaEntrance>());
  }
}

TEST_F(ArenaWindowsTest, ASlotWithoutAScoreLabelFillsTheRest) {
  auto* go = engine::GameObject::Create("Slot");
  // Builds a child with the label first and the font component on top of it, the same pairing for
  // all three texts. ArenaScore is left unset on purpose.
  auto label = [&](const char* name) {
    auto* child = engine::GameObject::Create(name, go->transform());
    child->AddComponent<engine::Label>();
    return child->AddComponent<GUIKavraFont>();
  };
  auto* slot = go->AddComponent<GUIArenaEnterUserSlotBase>();
  slot->Name.Reset(label("Name"));
  slot->AttakPower.Reset(label("Power"));
  slot->EntranceStatusLabel.Reset(label("Status"));
  // One frame lets the new components start before the slot is initialised.
  Step();
  slot->Initialize();
  // The 777 is the attack power, which comes out as "전투력 777" below. The call must get through
  // although there is no label for the score.
  slot->SetInfo("Duelist", 20, 1, 0, 777, 5);
  EXPECT_EQ(Text(slot->Name), "Duelist");
  EXPECT_EQ(Text(slot->AttakPower), "전투력 777");
  // Filling in the player's data does not by itself turn the status to ready.
  EXPECT_EQ(Text(slot->EntranceStatusLabel), "검색 중");
  slot->End();
}

TEST_F(ArenaWindowsTest, TheDuelRequestWindowsCloseOnTheBackKeyAndTheEntranceKeepsIt) {
  // A body with nothing but a panel is enough here, since only the window classes' back-key
  // handling is tested. The templates have to be in place before the windows are opened.
  const std::string empty = R"({"version": 1, "root": {"name": "Body", "components": [{"type": "Panel"}]}})";
  Put("UI/Mode_Pvp.prefab", empty);
  Put("UI/Mode_PvpPopup.prefab", empty);
  Put("UI/Mode_PvpEntrance.prefab", empty);
  // onBack returns true whether or not the window closes, so the return value cannot tell the two
  // apart; visibility two steps later does. The class name in the message says which of the three
  // windows failed.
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
  // The object stays inactive while its references are filled in, so the check made on creation
  // waits until SetActive(true) and finds only m_Level missing.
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
  // Drops whatever was logged during the setup, so the count below covers the activation alone.
  m_console->Clear();
  go->SetActive(true);
  // Several frames are run to show that the warning is not repeated in each of them.
  Step(3);
  size_t warnings = 0;
  for (const auto& line : m_console->lines())
    if (line.text.find("GameObject is Null") != std::string::npos) {
      ++warnings;
      EXPECT_NE(line.text.find("m_Level"), std::string::npos) << line.text;
    }
  EXPECT_EQ(warnings, 1u);
  // The text is wrapped as a std::string because any_cast needs the exact type: a bare literal
  // would be held as a const char* and the cast below would throw.
  portrait->SetUIData(std::string("raid"));
  EXPECT_EQ(std::any_cast<std::string>(portrait->Data), "raid");
}

}  // namespace
