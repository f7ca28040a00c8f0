// The battle HUDs built from their own templates: the commands of the part
// every battle HUD shares (card-recall buttons, the frame kind of a unit
// type, the tutorial's hidden buttons), the duel HUD's count-down and its
// opponent frame, and the raid HUD's phase titles.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GUnitData.h"
#include "net/protocol/ObjectGuid.h"
#include "player/items/GItemMgr.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "startup/GMainModeMgr.h"
#include "support/UITest.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIClock.h"
#include "ui/hud/battle/GUIHUD_BattleBase.h"
#include "ui/hud/battle/GUIHUD_BattleFieldPvP.h"
#include "ui/hud/battle/GUIHUD_BattleFieldRaid.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using Kind = GUIHUD_Unit::eType;

// Builds a unit at half health with no name set, which lets the name test tell a name given by
// command from one that came with the data.
std::shared_ptr<GUnitData> Unit(uint64_t id) {
  auto u = std::make_shared<GUnitData>();
  u->ObjectId = id;
  u->Hp = 50;
  u->HpMax = 100;
  return u;
}

// A missing object counts as hidden, so a check for hidden would also pass on a part the template
// lacks. The tests therefore assert first that the parts exist. Only the object's own flag is
// read, not those of its parents.
bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj.Get() && obj.Get()->activeSelf(); }

// Fixture that enters a mode, loads and shows its HUD through the HUD manager, and hands the part
// to the test. Later commands go through the same manager, so they take the route to the current
// HUD rather than calling the part directly.
class BattleHudTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Raid 901's three phase titles.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_fields.sql",
                                    "masterdata/content_items.sql"},
                                   R"SQL(
      INSERT INTO "Lang_ContentString_Kor" VALUES (9901, '1페이즈'), (9902, '2페이즈'), (9903, '최종 페이즈');
      INSERT INTO "Mode_Raid" ("ID", "PhaseScript01_Lang", "PhaseScript02_Lang", "PhaseScript03_Lang")
        VALUES (901, 9901, 9902, 9903);)SQL");
  }
  // The mode's HUD, shown; null when it did not come.
  template <class Part = GUIHUD_BattleBase>
  Part* ShowHud(eModeType mode) {
    // A later change of mode passes the loading page: a few frames.
    testsupport::EnterInstantMode(mode);
    // The wait is limited to 60, and the mode is checked again after it, because the wait may end
    // without the change having happened.
    StepUntil([&] { return GMainModeMgr::Get()->GetCurrentMode() == mode; }, 60);
    if (GMainModeMgr::Get()->GetCurrentMode() != mode) return nullptr;
    // The resources of the mode are loaded before the show, and three frames are stepped before
    // the part is read.
    Hud().LoadRes(mode);
    Hud().Show();
    Step(3);
    // Null also comes back when the current HUD is of another type than the one asked for, so
    // callers assert on the result before using it.
    return dynamic_cast<Part*>(Hud().CurHUD.Get());
  }
  GHUDMgr& Hud() { return *GHUDMgr::Get(); }
  // The count is the size of one stack, not a number of items created. Object id and slot are
  // fixed at 1, so a second call in a test would reuse both.
  static void GiveRecallItems(int32_t count) {
    auto data = std::make_shared<GItemData>();
    data->ObjectId = ObjectGuid(1, HighId::Item);
    data->Slot = 1;
    data->TableId = GUIHUD_BattleBase::RECALLCARD_ITEM;
    data->StackCount = count;
    GItemMgr::Get()->CreateItem(data);
  }
};

TEST_F(BattleHudTest, TheCardRecallButtonsFollowTheRecallItemsOwned) {
  GUIHUD_BattleBase* hud = ShowHud(eModeType::BattleField);
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->m_RefreshCard && hud->m_NARefreshCard);
  EXPECT_FALSE(Shown(hud->m_RefreshCard));  // both hidden at show
  EXPECT_FALSE(Shown(hud->m_NARefreshCard));
  // The data is what the command carries. A true value offers the recall and so does the integer
  // 1, while false and an empty value hide both buttons. When offered, the item count decides
  // which of the two shows.
  struct Case {
    const char* name;
    std::any data;
    bool recall, unavailable;
  };
  // Without a recall item, then with one.
  const std::vector<Case> none = {{"offered", true, false, true}, {"not offered", false, false, false},
                                  {"no value", std::any{}, false, false}, {"offered again", 1, false, true}};
  const std::vector<Case> one = {{"offered", true, true, false}, {"not offered", false, false, false},
                                 {"no value", std::any{}, false, false}};
  // The rows without an item have to run first, since the item given for the second round stays
  // for the rest of the test.
  for (const auto* cases : {&none, &one}) {
    if (cases == &one) GiveRecallItems(1);
    for (const Case& c : *cases) {
      SCOPED_TRACE(std::string(cases == &one ? "one item, " : "no item, ") + c.name);
      Hud().Command(GUIHUD_Command::CardRefresh, c.data);
      EXPECT_EQ(Shown(hud->m_RefreshCard), c.recall);
      EXPECT_EQ(Shown(hud->m_NARefreshCard), c.unavailable);
    }
  }
}

TEST_F(BattleHudTest, AnUnknownUnitTypeIsLoggedAndGetsNoFrameOfTheKindBeforeIt) {
  ASSERT_NE(ShowHud(eModeType::BattleField), nullptr);
  // A party frame is registered first, so that a kind left over from it would be seen on the
  // unknown unit that follows.
  ASSERT_TRUE(Hud().RegisterUI(Unit(1), UIUnitType::Party, false, nullptr));
  EXPECT_EQ(Hud().GetUITypeFromID(1), Kind::Battle_Party);
  // Emptied so that the message found below can only come from the next registration.
  m_console->Clear();
  // The value 9 is meant to match no unit type. The unit must end up with kind None, and the party
  // count must stay at 1.
  Hud().RegisterUI(Unit(2), static_cast<UIUnitType>(9), false, nullptr);
  EXPECT_TRUE(m_console->Contains("UIType must have some type"));
  EXPECT_EQ(Hud().GetUITypeFromID(2), Kind::None);
  EXPECT_EQ(Hud().GetTypeCount(Kind::Battle_Party), 1);
  // The kinds keep their frames.
  const std::vector<std::pair<UIUnitType, Kind>> kinds = {{UIUnitType::Avatar, Kind::Battle_Avatar},
                                                          {UIUnitType::PlayerEnemy, Kind::Battle_PlayerEnemy},
                                                          {UIUnitType::Monster, Kind::Battle_Monster},
                                                          {UIUnitType::Alliance_Npc, Kind::Battle_Alliance_Npc},
                                                          {UIUnitType::Alliance_Minion, Kind::Battle_Alliance_Minion}};
  // Asks the mapping directly, without registering a unit for each type.
  for (const auto& [type, kind] : kinds) EXPECT_EQ(GUIHUD_BattleBase::BattleFrameType(type), kind);
}

TEST_F(BattleHudTest, TheTutorialHudOffersNeitherAutoSkillNorOptionsUntilItCloses) {
  GUIHUD_BattleBase* battle = ShowHud(eModeType::BattleField);
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(battle->m_AutoSkillBtn && battle->m_btnClose);
  EXPECT_TRUE(battle->m_AutoSkillBtn->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(battle->m_btnClose));
  // The battle mode is ended before the tutorial's HUD is shown, so the two HUDs do not overlap.
  Hud().EndMode(eModeType::BattleField);
  Step(3);

  GUIHUD_BattleBase* tutorial = ShowHud(eModeType::TutorialField);
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->m_AutoSkillBtn && tutorial->m_btnClose);
  EXPECT_FALSE(tutorial->m_AutoSkillBtn->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(tutorial->m_btnClose));
  Hud().Command(GUIHUD_Command::AutoSpell_Show);  // a step may offer it
  EXPECT_TRUE(tutorial->m_AutoSkillBtn->gameObject()->activeSelf());
  // Hiding the HUD must bring back the close button that the tutorial took away.
  Hud().Hide();
  Step(3);
  EXPECT_TRUE(Shown(tutorial->m_btnClose));
}

TEST_F(BattleHudTest, TheDuelClockCountsTheTimeLimitDownWithoutASlideIn) {
  // The time limit is sent before the duel HUD is shown, so it has to be kept until the clock can
  // take it.
  Hud().Command(GUIHUD_Command::TimmerUpdate, 90.0f);
  GUIHUD_BattleFieldPvP* hud = ShowHud<GUIHUD_BattleFieldPvP>(eModeType::PVPField);
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->m_Timer && hud->m_AvatarHUD && hud->m_EnemyHUD);
  // The positions are taken right after the show; a slide-in still under way would move the groups
  // during the long step below.
  const engine::Vector3 avatar = hud->m_AvatarHUD->transform()->localPosition();
  const engine::Vector3 enemy = hud->m_EnemyHUD->transform()->localPosition();
  GUIKavraFont* label = hud->m_Timer->m_Time.Get();
  ASSERT_NE(label, nullptr);
  // The frames stepped during the show have already used a little of the 90 seconds, so the label
  // reads 1:29 instead of 1:30.
  EXPECT_EQ(label->m_LabelText, "01: 29");
  // Taking 30.5 seconds from a little under 90 leaves a little over 59, which shows as 0:59.
  m_engine->StepSeconds(30.5f, 0.1f);
  EXPECT_EQ(label->m_LabelText, "00: 59");
  // The groups stay where the template put them.
  EXPECT_EQ(hud->m_AvatarHUD->transform()->localPosition(), avatar);
  EXPECT_EQ(hud->m_EnemyHUD->transform()->localPosition(), enemy);
  // The end of the battle stops the count.
  Hud().EndMode(eModeType::PVPField);
  // Had the count gone on, five more seconds would have brought the label to about 0:54.
  m_engine->StepSeconds(5.0f, 0.1f);
  EXPECT_EQ(label->m_LabelText, "00: 59");
}

TEST_F(BattleHudTest, TheOpponentsFrameTakesTheNameAndTheAvatarsKeepsItsOwn) {
  GUIHUD_BattleFieldPvP* hud = ShowHud<GUIHUD_BattleFieldPvP>(eModeType::ArenaField);
  ASSERT_NE(hud, nullptr);
  // The own avatar's frame is not the opponent's.
  const uint64_t me = ObjectGuid(7, HighId::Player), rival = ObjectGuid(8, HighId::Player);
  // Both frames are registered before the name arrives. The command carries only a string and no
  // unit id, so the HUD itself must choose the opponent's frame.
  Hud().RegisterUI(Unit(me), UIUnitType::Avatar, false, nullptr);
  Hud().RegisterUI(Unit(rival), UIUnitType::PlayerEnemy, false, nullptr);
  Hud().Command(GUIHUD_Command::ChangeOppositeData, std::string("Rival"));
  GUIHUD_Unit* frame = hud->UnitData->FindFirstByType(Kind::Battle_PlayerEnemy);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->ObjectID(), rival);
  ASSERT_NE(frame->m_MyName.Get(), nullptr);
  EXPECT_EQ(frame->m_MyName->GetText(), "Rival");
  GUIHUD_Unit* mine = hud->UnitData->FindFirstByType(Kind::Battle_Avatar);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(mine->m_MyName.Get(), nullptr);
  // The unit was made without a name, so only the opponent's is ruled out here, and no exact text
  // is expected.
  EXPECT_NE(mine->m_MyName->GetText(), "Rival");
}

TEST_F(BattleHudTest, RaidPhasesTitleTheirFrameAndTheLastShowsTheVersusMark) {
  GUIHUD_BattleFieldRaid* hud = ShowHud<GUIHUD_BattleFieldRaid>(eModeType::RaidField);
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->m_PhaseTitle && hud->m_PhaseObject && hud->m_Vs);
  EXPECT_FALSE(Shown(hud->m_PhaseObject));
  EXPECT_FALSE(Shown(hud->m_Vs));
  // Holds the data sent and the state expected after it: the title, and whether the phase frame
  // and the versus mark show.
  struct Case {
    std::any data;
    const char* title;
    bool frame, versus;
  };
  using Phase = GUIHUD_BattleFieldRaid::PhaseData;
  // The rows run in order on one HUD and build on each other. The raid has three titles, so phase
  // 3 is the last and turns the mark on; going back to phase 1 returns the frame but leaves the
  // mark. The string row changes nothing, which is why it repeats the state before it.
  const std::vector<Case> cases = {
      {Phase{901, 1}, "1페이즈", true, false},  {Phase{901, 2}, "2페이즈", true, false},
      {Phase{901, 3}, "최종 페이즈", false, true},  // the versus mark in place of the frame
      {Phase{901, 1}, "1페이즈", true, true},   // the mark stays
      {std::string("2"), "1페이즈", true, true},  // not a phase: the title stays
      {Phase{901, 4}, "", true, true},          // no such phase: no title
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    Hud().Command(GUIHUD_Command::ChangeRaidPhase, cases[i].data);
    EXPECT_EQ(hud->m_PhaseTitle->GetText(), cases[i].title);
    EXPECT_EQ(Shown(hud->m_PhaseObject), cases[i].frame);
    EXPECT_EQ(Shown(hud->m_Vs), cases[i].versus);
  }
  // A new show starts without them.
  Hud().Hide();
  Step(3);
  Hud().Show();
  Step(3);
  // The last row left both the frame and the mark showing, so finding them hidden proves that the
  // new show reset them.
  EXPECT_FALSE(Shown(hud->m_PhaseObject));
  EXPECT_FALSE(Shown(hud->m_Vs));
}

}  // namespace
