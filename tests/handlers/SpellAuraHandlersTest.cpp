// The spell and aura handlers through the dispatcher: each record reaches the
// unit it names (the heal its victim, the damage its attacker's spell
// control); a unit that is not registered drops the message; a cast of a
// spell the client does not play is dropped before the unit is looked up;
// auras are added, removed and replaced in list order.

#include <gmock/gmock.h>

#include "combat/auras/GAuraCtrl.h"
#include "combat/battle/GGuide_ChargingHold.h"
#include "combat/spells/GSpellCtrl.h"
#include "handlers/HandlerTest.h"
#include "player/GUserDataMgr.h"
#include "support/WorldFixture.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Op = OperationCode;
using handlertest::HandlerTest;
using handlertest::Id;
using handlertest::kFire;
using handlertest::kGoblin;

const uint64_t kMissing = handlertest::kMissingUnit;

class SpellAuraHandlersTest : public HandlerTest {
 protected:
  // Spells: 1001 plays (cast and fire clips), 1002 names no clip, 1003 only
  // its last fire clip. Auras 2001 to 2003 are alike.
  std::string ExtraSql() const override {
    return R"SQL(
      INSERT INTO "Spell" ("ID", "SpellDevName", "FireAniEnd") VALUES (1003, 'tail', 'Fire_E');
      INSERT INTO "Spell_Aura" ("ID", "AuraDevName", "AuraType", "GroupID", "IconName") VALUES
        (2002, 'chill', 2, 2, 'Icon_Chill'), (2003, 'venom', 2, 3, 'Icon_Venom');
    )SQL";
  }
  void SetUp() override {
    HandlerTest::SetUp();
    testsupport::SetUpWorldContent();
    GGuide_ChargingHold::IsStart = false;
    GUserDataMgr::Get()->SetPlayerId(77);
    Connect();
    ASSERT_TRUE(Deliver(Op::CREATE_OBJECT, 0,
                        handlertest::CreateObjects({{kGoblin, R"("Hp": 100, "HpMax": 100)"}, {kFire, R"("Hp": 10)"}})));
  }
  static GUnit* Goblin() { return GObjectMgr::Get()->Find<GUnit>(kGoblin); }
  static std::vector<int32_t> Auras() { return Goblin()->GetAuraCtrl()->GetAuraIds(); }
  static std::string AuraList(uint64_t unit, std::initializer_list<int32_t> ids) {
    std::string list;
    for (int32_t id : ids) list += (list.empty() ? "" : ", ") + std::string(R"({"AuraId": )") + std::to_string(id) +
                                   R"(, "SpellId": 1001, "Duration": 5000, "StackCount": 1})";
    return "{\"ObjectId\": " + Id(unit) + ", \"Auras\": [" + list + "]}";
  }
};

TEST_F(SpellAuraHandlersTest, ACastPlaysOnlyASpellWithARowAndAClipAndIsDroppedBeforeTheLookupOtherwise) {
  struct Case {
    int32_t spell;
    uint64_t unit;
    bool result;
    bool casts;
  };
  const Case cases[] = {
      {9999, kGoblin, true, false},    // no row: dropped even though the unit is there
      {1002, kGoblin, true, false},    // a row without any clip
      {9999, kMissing, true, false},   // dropped before the unit is looked up
      {1001, kMissing, false, false},  // a played spell of a unit that is not there
      {1003, kGoblin, true, true},     // one clip is enough
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.spell) + (c.unit == kMissing ? " missing" : ""));
    m_console->Clear();
    EXPECT_EQ(Dispatch(Op::SPELL_CAST, 0, "{\"ObjectId\": " + Id(c.unit) + ", \"SpellId\": " + std::to_string(c.spell) +
                                              R"(, "CastTime": 500})"),
              c.result);
    EXPECT_EQ(Goblin()->GetSpellCtrl()->GetCastSpellData() != nullptr, c.casts);
    EXPECT_EQ(Logged("find object fail."), c.unit == kMissing && c.result == false);
  }
}

TEST_F(SpellAuraHandlersTest, EachSpellMessageNeedsTheUnitItNames) {
  struct Case {
    Op op;
    std::string body;
    bool result;
  };
  const Case cases[] = {
      // The heal belongs to its victim, whoever healed.
      {Op::SPELL_HEAL, "{\"Attacker\": " + Id(kMissing) + ", \"Victim\": " + Id(kGoblin) + R"(, "Heal": 5})", true},
      {Op::SPELL_HEAL, "{\"Attacker\": " + Id(kGoblin) + ", \"Victim\": " + Id(kMissing) + R"(, "Heal": 5})", false},
      // The damage goes to its attacker's spell control.
      {Op::SPELL_DAMAGE, "{\"Attacker\": " + Id(kGoblin) + ", \"Target\": " + Id(kFire) + R"(, "SpellId": 1001, "Damage": 3})",
       true},
      {Op::SPELL_DAMAGE, "{\"Attacker\": " + Id(kMissing) + ", \"Target\": " + Id(kGoblin) + R"(, "Damage": 3})", false},
      {Op::SPELL_FIRE, "{\"ObjectId\": " + Id(kGoblin) + R"(, "SpellId": 1001, "HitTargets": []})", true},
      {Op::SPELL_FIRE, "{\"ObjectId\": " + Id(kMissing) + R"(, "SpellId": 1001})", false},
      {Op::SPELL_CANCEL, "{\"ObjectId\": " + Id(kGoblin) + R"(, "SpellId": 1001})", true},
      {Op::SPELL_CANCEL, "{\"ObjectId\": " + Id(kMissing) + R"(, "SpellId": 1001})", false},
      {Op::SPELL_CHANNEL_UPDATE, "{\"ObjectId\": " + Id(kGoblin) + R"(, "SpellId": 1001, "Duration": 0})", true},
      {Op::SPELL_CHANNEL_UPDATE, "{\"ObjectId\": " + Id(kMissing) + R"(, "SpellId": 1001})", false},
      {Op::SPELL_CHANNEL_START, "{\"ObjectId\": " + Id(kMissing) + R"(, "SpellId": 1001})", false},
      {Op::AURA_ADD, AuraList(kMissing, {2001}), false},
      {Op::AURA_REMOVE, AuraList(kMissing, {2001}), false},
      {Op::AURA_ALL, AuraList(kMissing, {2001}), false},
      {Op::AURA_LINK, "{\"ObjectId\": " + Id(kMissing) + R"(, "AuraId": 2001, "Links": []})", false},
      {Op::AURA_LINK_END, "{\"ObjectId\": " + Id(kMissing) + R"(, "AuraId": 2001})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.op) + " " + c.body);
    EXPECT_EQ(Dispatch(c.op, 0, c.body), c.result);
  }
  EXPECT_THAT(Auras(), IsEmpty());
  // Nothing has marked the charging-hold guide: the channel start above named no unit.
  EXPECT_FALSE(GGuide_ChargingHold::IsStart);
}

TEST_F(SpellAuraHandlersTest, AMonstersChannelMarksTheChargingHoldGuideAsStarted) {
  EXPECT_TRUE(Dispatch(Op::SPELL_CHANNEL_START, 0, "{\"ObjectId\": " + Id(kGoblin) + R"(, "SpellId": 1001, "Duration": 900})"));
  EXPECT_TRUE(GGuide_ChargingHold::IsStart);
}

TEST_F(SpellAuraHandlersTest, AurasAreAddedRemovedAndReplacedInListOrder) {
  EXPECT_TRUE(Dispatch(Op::AURA_ADD, 0, AuraList(kGoblin, {2003, 2001, 2002})));
  EXPECT_THAT(Auras(), ElementsAre(2003, 2001, 2002));
  // An aura the unit does not have is skipped; the others go.
  EXPECT_TRUE(Dispatch(Op::AURA_REMOVE, 0, AuraList(kGoblin, {2001, 2999, 2003})));
  EXPECT_THAT(Auras(), ElementsAre(2002));
  EXPECT_TRUE(Dispatch(Op::AURA_ALL, 0, AuraList(kGoblin, {2001, 2003})));
  EXPECT_THAT(Auras(), ElementsAre(2001, 2003));
  EXPECT_TRUE(Dispatch(Op::AURA_ALL, 0, AuraList(kGoblin, {})));
  EXPECT_THAT(Auras(), IsEmpty());
}

TEST_F(SpellAuraHandlersTest, ALinkOfAnAuraWithoutARowIsLogged) {
  ASSERT_TRUE(Dispatch(Op::AURA_ADD, 0, AuraList(kGoblin, {2001})));
  EXPECT_TRUE(Dispatch(Op::AURA_LINK, 0, "{\"ObjectId\": " + Id(kGoblin) + ", \"AuraId\": 2001, \"Links\": [" + Id(kFire) + "]}"));
  EXPECT_TRUE(Dispatch(Op::AURA_LINK_END, 0, "{\"ObjectId\": " + Id(kGoblin) + ", \"AuraId\": 2001}"));
  EXPECT_FALSE(Logged("DBC_Spell_Aura find fail."));
  EXPECT_TRUE(Dispatch(Op::AURA_LINK, 0, "{\"ObjectId\": " + Id(kGoblin) + R"(, "AuraId": 4242, "Links": []})"));
  EXPECT_TRUE(Logged("DBC_Spell_Aura find fail. 4242"));
  EXPECT_THAT(Auras(), ElementsAre(2001));
}

}  // namespace
