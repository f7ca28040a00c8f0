// Holy stones: every property reachable by the name stored descriptions use,
// and the lookups by group and level.

#include <gmock/gmock.h>

#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "support/MasterData.h"

namespace {

class HolyStoneTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    InstallMasterData({"masterdata/lang.sql", "masterdata/guild_mission_holystone.sql"});
  }
  static const DBC_Item_HolyStone* Stone(int32_t group, int32_t level) {
    return DBC_Item_HolyStone::First(
        [&](const DBC_Item_HolyStone& r) { return r.HolyStoneGroupID == group && r.Level == level; });
  }
};

TEST_F(HolyStoneTest, GetValueByNameGivesNumbersTextsOrNothing) {
  const DBC_Item_HolyStone* stone = DBC_Item_HolyStone::GetById(5001);
  ASSERT_NE(stone, nullptr);
  ASSERT_EQ(stone->Dmg01, 35);

  auto number = [&](const char* name) -> std::optional<float> {
    auto v = stone->GetValueByName(name);
    if (!v) return std::nullopt;
    EXPECT_FALSE(v->isText) << name;
    return v->number;
  };
  EXPECT_EQ(number("Dmg01"), 35.0f);
  EXPECT_EQ(number("Dmg02"), 1.5f);
  EXPECT_EQ(number("OptionValue02"), 1.5f);
  EXPECT_EQ(number("Radius"), 0.5f);
  EXPECT_EQ(number("SummonTime"), 1000.0f);
  EXPECT_EQ(number("Script_Lang"), 1300702.0f);
  EXPECT_EQ(number("dmg01"), std::nullopt);
  EXPECT_EQ(number("Nothing"), std::nullopt);

  auto text = [&](const char* name) -> std::optional<std::string> {
    auto v = stone->GetValueByName(name);
    if (!v) return std::nullopt;
    EXPECT_TRUE(v->isText) << name;
    return v->text;
  };
  // The description is the localised text, not its key.
  EXPECT_EQ(text("Script"), "피해 {0:Item_HolyStone.Dmg02.Dmg2Percent}% 증가");
  // The developer name and the computed name differ by one letter's case.
  EXPECT_EQ(text("HolyStonename"), "holy_fire_1");
  EXPECT_EQ(text("HolyStoneName"), "화염의 성석");
  EXPECT_EQ(text("holystonename"), std::nullopt);
}

TEST_F(HolyStoneTest, StonesAreFoundByGroupAndLevel) {
  const DBC_Item_HolyStone* second = Stone(10, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->ID, 5002);
  EXPECT_EQ(second->UnequipDena, 800);
  EXPECT_EQ(Stone(20, 1)->SpellGroupID, 0);  // an option stone, no spell
  EXPECT_EQ(Stone(10, 3), nullptr);
  // Two equipped stones' radius bonuses add up.
  EXPECT_FLOAT_EQ(Stone(10, 1)->Radius + Stone(10, 2)->Radius, 1.5f);
}

}  // namespace
