// Bodies of CombatMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

// The filled instances carry negative numbers, quotes, control characters and floats that need
// nine digits, which the golden bodies below leave out.
TEST(CombatMessages, EveryRecordRoundTripsDefaultAndFilled) { G_COMBAT_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }

namespace {

using recordtest::ExpectGolden;
using recordtest::ReadBody;

constexpr uint64_t kMonster = 0xF160000000000001ull;  // high part UnitMonster, entry 0, serial 1

// Members left at zero are still written, so a reader can count on finding every key.
TEST(CombatMessages, MoveRequestsCarryEveryMemberAtItsZeroValue) {
  NDMoveTo move;
  move.CurrentPos = GPosition(1.5f, 0, -3);
  move.Destination = GPosition(2, 0, 4);
  ExpectGolden(move,
               R"({"ObjectId":0,"CurrentPos":{"X":1.5,"Y":0.0,"Z":-3.0,"Heading":0.0},)"
               R"("Destination":{"X":2.0,"Y":0.0,"Z":4.0,"Heading":0.0},"MoveFlag":0,"MoveType":0,"MoveSpeed":0.0})");

  NDStickMove stick;
  stick.CurrPos = GPosition(1, 2, 3);
  stick.DirX = 0.6f;
  stick.DirY = -0.8f;
  // The floats are written with the fewest digits that give the same float back: 0.6, not the
  // longer decimal that 0.6f has as a double.
  ExpectGolden(stick, R"({"ObjectId":0,"CurrPos":{"X":1.0,"Y":2.0,"Z":3.0,"Heading":0.0},"DirX":0.6,"DirY":-0.8})");
}

TEST(CombatMessages, DamageCarriesIdsAboveTheSignedRangeAndFlagsAsTheirSum) {
  NDDamage damage;
  damage.Attacker = 42;
  damage.Target = kMonster;
  damage.SpellId = 1001;
  damage.Damage = 3;
  damage.HitFlags = HitFlags::Critical | HitFlags::Killed | HitFlags::Melee;
  // The three flags combine to 274 = 256 + 16 + 2, written as one integer; Damage is a
  // floating-point member, so 3 becomes 3.0.
  ExpectGolden(damage, R"({"Attacker":42,"Target":17392901760904855553,"SpellId":1001,"Damage":3.0,"HitFlags":274})");
}

TEST(CombatMessages, ObjectBagsAreKeyedByTheDecimalTextOfTheirIds) {
  const auto update = ReadBody<NDUpdateObject>(
      R"({"Objects":{"17392901760904855553":{"Hp":120,"Name":"슬라임","RunSpeed":2.5},"7":{"Level":3}}})");
  ASSERT_EQ(update.Objects.size(), 2u);
  auto it = update.Objects.begin();
  // Iteration follows the order of the body, not the numeric order of the ids, which would put 7
  // first.
  EXPECT_EQ(it->first, kMonster);
  // A bag value has the type its JSON text implies: a whole number is int64_t, one with a fraction
  // is double. std::get throws on any other type, which fails the test.
  EXPECT_EQ(std::get<int64_t>(it->second.find("Hp")->second), 120);
  EXPECT_EQ(std::get<std::string>(it->second.find("Name")->second), "슬라임");
  EXPECT_EQ(std::get<double>(it->second.find("RunSpeed")->second), 2.5);
  EXPECT_EQ((++it)->first, 7u);

  // An empty body object leaves the constructor's empty map.
  EXPECT_TRUE(ReadBody<NDUpdateObject>("{}").Objects.empty());
}

TEST(CombatMessages, AurasAndRemovalsReadAsLists) {
  const auto all =
      ReadBody<NDAuraAll>(R"({"ObjectId":5,"Auras":[{"AuraId":7,"SpellId":8,"Duration":1500,"StackCount":2}]})");
  ASSERT_EQ(all.Auras.size(), 1u);
  EXPECT_EQ(all.Auras[0].AuraId, 7);
  EXPECT_EQ(all.Auras[0].StackCount, 2);
  EXPECT_TRUE(ReadBody<NDAuraAll>(R"({"ObjectId":5,"Auras":[]})").Auras.empty());

  const auto removed = ReadBody<NDRemoveObject>(R"({"Objects":[4611686018427387905,17392901760904855553]})");
  // The first id, 2^62 + 1, still fits a signed 64-bit integer while the second does not; one
  // unsigned list must hold both exactly.
  EXPECT_EQ(removed.Objects, (std::vector<uint64_t>{0x4000000000000001ull, kMonster}));
}

}  // namespace
