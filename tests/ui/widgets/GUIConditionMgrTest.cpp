/*
 * Checks a manager that keeps named sets of conditions and tells whether given values meet them,
 * looked up by name or by window table id. The fixture swaps in its own window rows and their
 * names before it fetches the manager, so the level limits seen here come from those three rows.
 * One test reads these limits back; the other builds a set by hand and probes refusals, combined
 * queries and unknown keys.
 */
#include "ui/widgets/GUIConditionMgr.h"

#include <gtest/gtest.h>

#include "support/MasterData.h"

namespace {

using Cond = GUIConditionMgr::eCondType;

class GUIConditionMgrTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    // Three windows, the last two sharing one name.
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql"},
                      R"(DELETE FROM "Type_UIWindow";
                         INSERT INTO "Type_UIWindow" VALUES (1, 'Shop', 9400001, 'Shop', 10, ''),
                           (2, 'Bag', 9400002, 'Bag', 3, ''), (3, 'Bag2', 9400002, 'Bag2', 7, '');
                         INSERT OR REPLACE INTO "Lang_ContentString_Kor" VALUES (9400001, '상점'), (9400002, '가방');)");
    mgr = GUIConditionMgr::Get();
  }
  GUIConditionMgr* mgr = nullptr;
};

TEST_F(GUIConditionMgrTest, TheWindowTableGivesEachNamedWindowItsLevelLimit) {
  EXPECT_TRUE(mgr->CheckConditionByStr("상점", "Level", 9));
  // The limit itself is excluded: with 10 in the table, 9 passes and 10 does not.
  EXPECT_FALSE(mgr->CheckConditionByStr("상점", "Level", 10));
  EXPECT_TRUE(mgr->CheckConditionByTableId(1, "Level", 9));
  // The second row named 가방 was refused: its id is unknown, the first row's limit holds.
  EXPECT_TRUE(m_console->Contains("SameKey is not applied"));
  // Row 3 carries the limit 7, yet even level 0 fails, because an id without an entry answers
  // false and not "no restriction".
  EXPECT_FALSE(mgr->CheckConditionByTableId(3, "Level", 0));
  EXPECT_TRUE(mgr->CheckConditionByStr("가방", "Level", 2));
  // 5 lies between the limits 3 and 7 of the two rows, so a false answer shows that the second row
  // did not overwrite the first.
  EXPECT_FALSE(mgr->CheckConditionByStr("가방", "Level", 5));
}

TEST_F(GUIConditionMgrTest, SetsOfConditionsAndTheirEdges) {
  ASSERT_NE(mgr->CreateConditionData("Arena"), nullptr);
  // A second creation under a taken name returns null, not the existing set.
  EXPECT_EQ(mgr->CreateConditionData("Arena"), nullptr);
  EXPECT_TRUE(mgr->RegistConditionByStr("Arena", "Level", 20, Cond::Over));
  EXPECT_TRUE(mgr->RegistConditionByStr("Arena", "Rank", 3, Cond::Equal));
  // A condition key can be registered once per set; the "equal" case below, where Rank 4 fails,
  // confirms that 3 was kept.
  EXPECT_FALSE(mgr->RegistConditionByStr("Arena", "Rank", 4, Cond::Equal));
  EXPECT_TRUE(m_console->Contains("Already has same key"));
  EXPECT_FALSE(mgr->RegistConditionByStr("Nowhere", "Level", 1, Cond::Under));
  // Adds to the set that the table made for window 1, so it then holds Level under 10 and Rank
  // under 5.
  EXPECT_TRUE(mgr->RegisterConditonByTableId(1, "Rank", 5, Cond::Under));
  EXPECT_FALSE(mgr->RegisterConditonByTableId(99, "Rank", 5, Cond::Under));

  struct Case {
    const char* name;
    GUIConditionMgr::Conditions conds;
    bool answer;
  } cases[] = {
      {"none", {}, true},
      {"all met", {{"Level", 21}, {"Rank", 3}}, true},
      {"over is strict", {{"Level", 20}}, false},
      {"equal", {{"Rank", 4}}, false},
      {"second fails", {{"Level", 30}, {"Rank", 2}}, false},
      {"a condition the entry lacks", {{"Level", 30}, {"Guild", 1}}, false},
  };
  // Arena now wants Level over 20 and Rank equal to 3, and every condition passed in has to hold:
  // 21 and 3 pass, while 30 and 2 fail on the Rank.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mgr->CheckAllConditionByStr("Arena", c.conds), c.answer);
  }
  EXPECT_TRUE(m_console->Contains("GUIConditionMgr: Arena has no condition Guild"));
  EXPECT_FALSE(mgr->CheckConditionByStr("Arena", "Guild", 1));
  // An empty list is met by a known set only; an unknown name or id fails before any condition
  // matters.
  EXPECT_FALSE(mgr->CheckAllConditionByStr("Nowhere", {}));
  EXPECT_TRUE(mgr->CheckAllConditionByStr("상점", {}));
  EXPECT_TRUE(mgr->CheckAllConditionByTableId(1, {{"Level", 1}, {"Rank", 4}}));
  // Window 2 has a level limit but no Rank condition, so the query fails whatever the value.
  EXPECT_FALSE(mgr->CheckAllConditionByTableId(2, {{"Rank", 0}}));
  EXPECT_FALSE(mgr->CheckAllConditionByTableId(77, {}));
}

}  // namespace
