// The spell table's lookup of numeric columns by name (the card-text tags) and
// its companions read from the fixture.

#include <gmock/gmock.h>

#include <optional>

#include "account/DPLocale.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/tables/DBC_Spell_Combo.h"
#include "masterdata/tables/DBC_Spell_Minion.h"
#include "support/MasterData.h"

namespace {

class SpellTablesTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    InstallMasterData({"masterdata/lang.sql", "masterdata/quest_spell_reward_store.sql"});
  }
};

TEST_F(SpellTablesTest, NumericColumnsAreReadByTheirExactName) {
  const DBC_Spell* fireball = DBC_Spell::GetById(1001);
  ASSERT_NE(fireball, nullptr);
  struct Case {
    const char* name;
    std::optional<float> value;
  };
  const Case cases[] = {
      {"Dmg01", 35.5f},           {"Dmg02", 1.5f},
      {"MissileSpeed", 20.0f},    {"AuraValue01", 12.5f},
      {"AuraChance01", 30.0f},    {"BattelContorolRange", 7.5f},
      {"SpellUseStop", 1.0f},     {"NormalAttack", 0.0f},   // flags as 1 and 0
      {"DotDmg03", 0.0f},         {"Script_Lang", 1300902.0f},
      {"dmg01", std::nullopt},    {"Dmg01 ", std::nullopt},  // exact, with case
      {"BattleControlRange", std::nullopt},                  // only the column's own spelling
      {"SpellDevName", std::nullopt}, {"FireAniStart", std::nullopt},  // texts are no numbers
      {"SpellName", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(fireball->GetValueByName(c.name), c.value) << c.name;
}

TEST_F(SpellTablesTest, AnEmptyRowIsAllZeroAndTakesSums) {
  // The item manager's running sum of the holy stones' spell bonuses.
  DBC_Spell sum;
  EXPECT_EQ(sum.GetValueByName("Radius"), 0.0f);
  EXPECT_EQ(sum.SpellDevName, "");
  EXPECT_FALSE(sum.NormalAttack);
  sum.Radius += 0.5f;
  sum.Radius += 1.0f;
  EXPECT_EQ(sum.GetValueByName("Radius"), 1.5f);
  EXPECT_EQ(sum.SpellName(), "");
}

TEST_F(SpellTablesTest, RowsCarryTheirColumnsAndTexts) {
  const DBC_Spell* fireball = DBC_Spell::GetById(1001);
  ASSERT_NE(fireball, nullptr);
  EXPECT_EQ(fireball->SpellName(), "화염구");
  EXPECT_EQ(fireball->FireEffect, "FX_Fireball");
  EXPECT_TRUE(fireball->FireEffectChase);
  EXPECT_EQ(DBC_Spell::GetById(1002)->Script(), "");
  EXPECT_EQ(DBC_Spell::GetById(4242), nullptr);

  const DBC_Spell_Aura* burn = DBC_Spell_Aura::GetById(fireball->ConnectingAura01);
  ASSERT_NE(burn, nullptr);
  EXPECT_EQ(burn->OneshotString(), "화상!");
  EXPECT_TRUE(burn->EffectRenewal);
  EXPECT_EQ(DBC_Spell_Minion::GetById(DBC_Spell::GetById(1002)->MinionID)->ObjectPrefab, "Minion_Fire");

  // The combo text of a run: the first row of the school and count.
  const auto* combo = DBC_Spell_Combo::First([](const DBC_Spell_Combo& r) { return r.CardSchool == 2 && r.ComboCount == 2; });
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->ComboEffectScript(), "불꽃 연계 2");

  GLocalizeMgr::Get()->ChangeLanguage(DPLocale::EN_US);
  EXPECT_EQ(fireball->SpellName(), "Fireball");
  EXPECT_EQ(combo->ComboEffectScript(), "");  // no English text
}

}  // namespace
