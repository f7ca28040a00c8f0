// The stage information part of a stage NPC: per difficulty tab the level
// look (more than five levels apart either way), the fight button's look at
// three stars, the guide lists closed up over gaps, the stars per difficulty;
// without an NPC row it closes. The info book around the monster book.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/lobby/monsterbook/GInfoMonsterBookWindow.h"
#include "ui/stage/info/GUIInfoBookWindow.h"
#include "ui/stage/info/GUIInfo_Menu.h"
#include "ui/stage/GUIWndStageInfo.h"
#include "ui/widgets/GUICheckCtrl.h"
#include "ui/widgets/tabs/GUIRadioCtrl.h"
#include "ui/framework/GUITabCtrl.h"

namespace {

// NPC 73001: Normal asks level 15, Hard 16, Hell 4 (the avatar is level 10);
// Normal's guide monsters have a gap.
constexpr const char* kSql = R"SQL(
  INSERT INTO "Monster" ("ID", "DevName", "MonsterType", "Icon") VALUES (91001, 'Wolf', 1, 'mob_wolf'),
    (91003, 'Ogre', 3, 'mob_ogre');
  INSERT INTO "Field" ("ID", "StageName", "FieldType", "MinLevel", "ReqPowerPoint", "GuideMonster01", "GuideMonster02",
    "GuideMonster03", "GuideRewardItem01") VALUES (84001, 'N', 2, 15, 100, 91001, 0, 91003, 0),
    (85001, 'H', 2, 16, 200, 0, 0, 0, 0), (86001, 'X', 2, 4, 300, 0, 0, 0, 0);
  INSERT INTO "Npc" ("ID", "DevName", "Icon", "OpenFiedID", "FieldNormal", "FieldHard", "FieldHell")
    VALUES (73001, 'Sage', 'npc_sage', 7100, 84001, 85001, 86001);
)SQL";

// Drives the stage part on a bare recycled UI object and reads its public fields. SetUp puts
// master data, a level 10 avatar and two clear records in place before the part exists. A test
// then hands over an NPC id and steps two frames before looking, while tab changes are checked
// with no frame between. The info book test leaves the part alone and opens its windows through
// the UI manager.
class StageInfoPartTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql", "masterdata/content_items.sql"},
                                   kSql);
    me.data.Job = 1;
    me.data.Level = 10;
    ASSERT_NE(me.Make(), nullptr);
    // Hell's field 86001 gets no record, so one NPC covers three stars, two stars and never
    // cleared.
    for (auto [field, score] : {std::pair{84001, 3}, std::pair{85001, 2}}) {
      auto info = std::make_shared<GStageClearInfo>();
      info->FieldId = field;
      info->Score = score;
      GUserDataMgr::Get()->UpdateStageClearInfo(info);
    }
    engine::GameObject* go = mgr->AllocRecycleUI("Test_StageInfo", nullptr);
    ASSERT_NE(go, nullptr);
    part = go->GetComponent<GUIWndStageInfo>();
    // A fatal failure in SetUp keeps the test body from running, so the tests use part without a
    // null check.
    ASSERT_NE(part, nullptr);
    Step(2);
  }
  // Counts the checked boxes under root. The root must be set, because it is dereferenced
  // untested.
  static int Stars(const engine::Ref<engine::GameObject>& root) {
    int on = 0;
    for (GUICheckCtrl* c : root.Get()->GetComponentsInChildren<GUICheckCtrl>(true)) on += c->State() ? 1 : 0;
    return on;
  }

  testsupport::LocalAvatar me;
  GUIWndStageInfo* part = nullptr;
};

TEST_F(StageInfoPartTest, EachDifficultyTabShowsItsLevelLookFightLookAndGuides) {
  part->SetNPCID(73001);
  Step(2);
  ASSERT_TRUE(part->gameObject()->activeSelf());
  // Read before a tab is chosen: the three roots have to be filled together, not one by one as
  // tabs change.
  EXPECT_EQ(Stars(part->StarRoot_Normal), 3);
  EXPECT_EQ(Stars(part->StarRoot_Hard), 2);
  EXPECT_EQ(Stars(part->StarRoot_Hell), 0);
  struct Case {
    int tab;
    int levelLook;   // 15 is 5 above 10: the middle look; 16 is 6 above; 4 is 6 below
    int fightLook;   // three stars: the second look
    std::vector<int32_t> monsters;
  };
  const Case cases[] = {{0, 1, 1, {91001, 91003}}, {1, 0, 0, {}}, {2, 2, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // One part goes through all the cases, so a tab must replace what the last one left: after
    // Normal's two monsters, Hard has to empty both the list and the grid. No frame passes before
    // the checks, so old entries must leave the grid at once.
    part->TabCtrl_Difficulty.Get()->SetSelectedItemByIndex(c.tab);
    // Tabs count from 0 and difficulties from 1: tab 2 is value 3.
    EXPECT_EQ(part->m_eCurrentDifficulty, static_cast<Type_DifficultyBattle>(c.tab + 1));
    EXPECT_EQ(part->reqLevel.Get()->SelectedItemByIndex(), c.levelLook);
    EXPECT_EQ(part->reqCombatPoint.Get()->SelectedItemByIndex(), 1);
    EXPECT_EQ(part->btnCombatType.Get()->SelectedItemByIndex(), c.fightLook);
    // Normal's columns 91001, 0, 91003 give two entries: a zero is skipped and does not end the
    // list.
    EXPECT_EQ(part->m_listMonsterID, c.monsters);
    EXPECT_EQ(part->Grid_Monster.Get()->transform()->children().size(), c.monsters.size());
    EXPECT_TRUE(part->m_listRewardItemID.empty());
  }
}

TEST_F(StageInfoPartTest, WithoutAnNpcRowThePartCloses) {
  part->SetNPCID(12345);
  Step(2);
  EXPECT_FALSE(part->gameObject()->activeSelf());
  // The edge of the middle look: 15 - 10 = 5 still gives 1, 16 - 10 = 6 gives 0.
  EXPECT_EQ(GUIWndStageInfo::LevelLook(15, 10), 1);
  EXPECT_EQ(GUIWndStageInfo::LevelLook(16, 10), 0);
}

TEST_F(StageInfoPartTest, TheInfoBookOpensOnTheMonsterBookAndItsBackKeyClosesBothOnTheFirstTab) {
  using eIndex = GUIMenuWindow::eIndex;
  for (ObjectArray params : {ObjectArray{eIndex::First}, ObjectArray{}}) {  // the shortcut's, then none
    SCOPED_TRACE(params.size());
    auto* window = mgr->ShowUI<GUIInfoBookWindow>(params);
    // The info book brings up the monster book itself, so the test waits for it instead of
    // expecting it at once.
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GInfoMonsterBookWindow>(); }));
    Step(2);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(window->WindowName, GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Book));
    EXPECT_EQ(window->m_CurWindow.Get(), mgr->GetUI<GInfoMonsterBookWindow>());
    GUIInfo_Menu* menu = window->m_Menu.Get();
    ASSERT_NE(menu, nullptr);
    // The book has one tab: another tab keeps the monster book.
    menu->On_ClickSecond();
    Step(2);
    EXPECT_EQ(menu->m_ClickIdx, eIndex::Second);
    EXPECT_TRUE(mgr->IsVisible<GInfoMonsterBookWindow>());
    // The tab is back on First as soon as the call returns; the hiding is read two frames later.
    window->onBack();
    EXPECT_EQ(menu->m_ClickIdx, eIndex::First);
    Step(2);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(mgr->IsVisible<GInfoMonsterBookWindow>());
  }
}

}  // namespace
