// The aura bar of a battle unit frame: each aura to its row by its table's
// kind, the newest of a row kept when the slots run out, the one
// crowd-control aura in every slot of its row, and the short creation effect
// on a buff or debuff that the previous update did not show.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/hud/battle/GUIHUD_BattleAura.h"

namespace {

// Buffs 101-105, debuffs 201-202, crowd control 301-302, a blessing 401 and
// a content buff 501, each with an icon named after its id.
constexpr const char* kAuras = R"SQL(
  INSERT INTO "Spell_Aura" ("ID", "AuraType", "IconName") VALUES
    (101, 1, 'I101'), (102, 1, 'I102'), (103, 1, 'I103'), (104, 1, 'I104'), (105, 1, 'I105'),
    (201, 2, 'I201'), (202, 2, 'I202'), (301, 3, 'I301'), (302, 3, 'I302'), (401, 4, 'I401'), (501, 5, 'I501');)SQL";

class GUIHUD_BattleAuraTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/quest_spell_reward_store.sql"}, kAuras);
    Put(std::string("UI3dRes/") + GUIHUD_BattleAura::kCreateFx + ".prefab",
        std::string(R"({"root": {"name": ")") + GUIHUD_BattleAura::kCreateFx + R"("}})");
    GUIFxMgr::Get();
    // Rows as a frame's template gives them: three buff slots, two debuff
    // slots, two crowd-control slots, two blessing slots.
    engine::GameObject* root = engine::GameObject::Create("Auras");
    bar = root->AddComponent<GUIHUD_BattleAura>();
    const std::map<Type_Aura, int> rows = {
        {Type_Aura::Buff, 3}, {Type_Aura::Debuff, 2}, {Type_Aura::CC, 2}, {Type_Aura::BlessingBuff, 2}};
    float y = 0;
    for (const auto& [row, slots] : rows) {
      for (int i = 0; i < slots; ++i) {
        engine::GameObject* slot = engine::GameObject::Create("Slot", root->transform());
        slot->transform()->SetLocalPosition({i * 40.0f, y, 0});
        slot->SetActive(false);
        bar->m_UIDatas[row].emplace_back(slot->AddComponent<engine::Sprite>());
      }
      y += 40;
    }
  }
  // The row's slots: the icon of a shown one, "." for a hidden one.
  std::string Row(Type_Aura row) const {
    std::string out;
    for (const auto& ref : bar->m_UIDatas.at(row)) {
      if (!out.empty()) out += ' ';
      const engine::Sprite* s = ref.Get();
      out += s->gameObject()->activeSelf() ? s->spriteName() : ".";
    }
    return out;
  }
  // Where the creation effects of the last update stand.
  std::vector<engine::Vector3> Effects() const {
    std::vector<engine::Vector3> out;
    for (const auto& fx : bar->m_Fxs) out.push_back(fx && fx->GetObj() ? fx->GetObj()->transform()->position() : engine::Vector3{});
    return out;
  }
  engine::Vector3 SlotAt(Type_Aura row, int i) const { return bar->m_UIDatas.at(row)[i]->transform()->position(); }

  GUIHUD_BattleAura* bar = nullptr;
};

TEST_F(GUIHUD_BattleAuraTest, EachAuraGoesToTheRowOfItsKindAndAFullRowShowsTheNewest) {
  const std::vector<int32_t> auras = {101, 201, 102, 401, 103, 501, 104, 105};
  bar->UpdateData(&auras);
  EXPECT_EQ(Row(Type_Aura::Buff), "I103 I104 I105");  // the last three of five, in order
  EXPECT_EQ(Row(Type_Aura::Debuff), "I201 .");
  EXPECT_EQ(Row(Type_Aura::BlessingBuff), "I401 .");
  EXPECT_EQ(Row(Type_Aura::CC), ". .");
  // New buffs and debuffs flash where they are shown; blessings do not.
  EXPECT_EQ(Effects(), (std::vector<engine::Vector3>{SlotAt(Type_Aura::Buff, 0), SlotAt(Type_Aura::Buff, 1),
                                                     SlotAt(Type_Aura::Buff, 2), SlotAt(Type_Aura::Debuff, 0)}));
  EXPECT_EQ(GUIFxMgr::Get()->List().size(), 4u);
}

TEST_F(GUIHUD_BattleAuraTest, OnlyAnAuraIdTheLastUpdateDidNotHaveFlashesAndOldEffectsGo) {
  struct Case {
    const char* name;
    std::vector<int32_t> auras;
    std::string buffs, debuffs;
    std::vector<std::pair<Type_Aura, int>> flashes;  // row and slot
  };
  const std::vector<Case> cases = {
      {"first", {101, 102}, "I101 I102 .", ". .", {{Type_Aura::Buff, 0}, {Type_Aura::Buff, 1}}},
      {"the same again", {101, 102}, "I101 I102 .", ". .", {}},
      {"a new debuff", {101, 102, 201}, "I101 I102 .", "I201 .", {{Type_Aura::Debuff, 0}}},
      // 102 ended: 101 moves on a slot and stays without a flash; 103 is new.
      {"one gone, one new", {103, 101, 201}, "I103 I101 .", "I201 .", {{Type_Aura::Buff, 0}}},
      {"the same id twice", {103, 101, 101, 201}, "I103 I101 I101", "I201 .", {}},
      {"none", {}, ". . .", ". .", {}},
      {"back after a gap", {101}, "I101 . .", ". .", {{Type_Aura::Buff, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar->UpdateData(&c.auras);
    EXPECT_EQ(Row(Type_Aura::Buff), c.buffs);
    EXPECT_EQ(Row(Type_Aura::Debuff), c.debuffs);
    std::vector<engine::Vector3> where;
    for (const auto& [row, slot] : c.flashes) where.push_back(SlotAt(row, slot));
    EXPECT_EQ(Effects(), where);
    EXPECT_EQ(GUIFxMgr::Get()->List().size(), c.flashes.size());  // the earlier ones removed
  }
}

TEST_F(GUIHUD_BattleAuraTest, TheLaterOfTwoCrowdControlsFillsItsRowAndANullSetEmptiesEveryRow) {
  const std::vector<int32_t> auras = {301, 101, 302};
  bar->UpdateData(&auras);
  EXPECT_EQ(Row(Type_Aura::CC), "I302 I302");
  ASSERT_TRUE(bar->m_CCAura.has_value());
  EXPECT_EQ(*bar->m_CCAura, 302);
  EXPECT_EQ(Effects().size(), 1u);  // the buff; crowd control does not flash

  bar->UpdateData(nullptr);
  for (Type_Aura row : {Type_Aura::Buff, Type_Aura::Debuff, Type_Aura::CC, Type_Aura::BlessingBuff})
    EXPECT_EQ(Row(row).find('I'), std::string::npos) << static_cast<int>(row);
  EXPECT_TRUE(bar->m_Fxs.empty());
  EXPECT_TRUE(GUIFxMgr::Get()->List().empty());
  // After an empty update every buff is new again.
  const std::vector<int32_t> again = {101};
  bar->UpdateData(&again);
  EXPECT_EQ(Effects().size(), 1u);
}

}  // namespace
