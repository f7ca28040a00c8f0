/*
 * Pins the bit layouts of the 64-bit object and card ids by building values from their parts and
 * reading the parts, the raw number and the text back. For an object id the top bits decide the
 * kind, and the kind decides how the rest is read and printed. Object ids compare by the whole raw
 * value, card ids by their card index alone. The object ids the client makes itself come from
 * counters shared by the process, so the test that expects exact numbers resets them first.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "net/protocol/CardGuid.h"
#include "net/protocol/ObjectGuid.h"

namespace {

TEST(ObjectGuidTest, BitFieldsKindsAndTextForms) {
  struct Case {
    ObjectGuid id;
    uint64_t full;
    ObjectTypeId type;
    uint32_t low, entry;
    bool hasEntry, isItem;
    const char* text;
  };
  // A monster id is 16 bits of kind, 24 of entry and 24 of low part: 0xF160, 1001 = 0x0003E9 and 7
  // give 0xF1600003E9000007. Larger inputs lose their top byte, so 0x12345678 becomes 0x345678.
  // Items report no entry and print all 32 low bits (305419896 = 0x12345678), though Low() still
  // returns 24 of them. The zero id has the type Player but prints as "<null>".
  const Case cases[] = {
      {ObjectGuid::GetMonsterId(7, 1001), 0xF1600003E9000007, ObjectTypeId::Monster, 7, 1001, true, false,
       "(Monster) Low: 7 Entry: 1001 (1001)"},
      {ObjectGuid::GetMonsterId(0x12345678, 0x01020304), 0xF160020304345678, ObjectTypeId::Monster, 0x345678, 0x020304,
       true, false, "(Monster) Low: 3430008 Entry: 131844 (131844)"},
      {ObjectGuid(0x12345678u, HighId::Item), 0x4000000012345678, ObjectTypeId::Item, 0x345678, 0x12, false, true,
       "High: 0x40000000 (Item) Low: 305419896"},
      {ObjectGuid(1, 5, HighId::Item), 0x4000000005000001, ObjectTypeId::Item, 1, 5, false, true,
       "High: 0x40000000 (Item) Low: 83886081"},
      {ObjectGuid(42u, HighId::Player), 42, ObjectTypeId::Player, 42, 0, false, false, "(Player) Low: 42"},
      {ObjectGuid(5u, HighId::GMPlayer), 0xF200000000000005, ObjectTypeId::Player, 5, 0, false, false,
       "(Player) Low: 5"},
      {ObjectGuid(0x0020000000000001), 0x0020000000000001, ObjectTypeId::Object, 1, 0, true, false,
       "(Object) Low: 1 Entry: 0 (0)"},
      {ObjectGuid::GetNpcId(3, 20), 0xF150000014000003, ObjectTypeId::Npc, 3, 20, true, false,
       "(Npc) Low: 3 Entry: 20 (20)"},
      {ObjectGuid::GetPetId(1, 2), 0xF140000002000001, ObjectTypeId::Pet, 1, 2, true, false, "(Pet) Low: 1 Entry: 2 (2)"},
      {ObjectGuid::GetUnitId(1, 2), 0xF130000002000001, ObjectTypeId::Unit, 1, 2, true, false,
       "(Unit) Low: 1 Entry: 2 (2)"},
      {ObjectGuid::GetGameObjectId(1, 2), 0xF110000002000001, ObjectTypeId::GameObject, 1, 2, true, false,
       "(GameObject) Low: 1 Entry: 2 (2)"},
      {ObjectGuid::GetSpellObjectId(1, 2), 0xF110000002000001, ObjectTypeId::GameObject, 1, 2, true, false,
       "(GameObject) Low: 1 Entry: 2 (2)"},
      {ObjectGuid(), 0, ObjectTypeId::Player, 0, 0, false, false, "<null>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.id.Full, c.full);
    EXPECT_EQ(static_cast<uint64_t>(c.id), c.full);
    EXPECT_EQ(c.id.ObjectType(), c.type);
    EXPECT_EQ(c.id.Low(), c.low);
    EXPECT_EQ(c.id.Entry(), c.entry);
    EXPECT_EQ(c.id.HasEntry(), c.hasEntry);
    EXPECT_EQ(c.id.IsItem(), c.isItem);
    EXPECT_EQ(c.id.ToString(), c.text);
  }
  EXPECT_EQ(ObjectGuid::GetMonsterId(7, 1001).Full, 17392901777698848775ull);
  const ObjectGuid m = ObjectGuid::GetMonsterId(7, 1001);
  EXPECT_EQ(m.High(), HighId::UnitMonster);
  // Bytes are counted from the lowest, so in 0xF160... the eighth is 0xF1 and the seventh 0x60.
  EXPECT_EQ(m.SeventhByte(), HighGuidType::Monster);
  EXPECT_EQ(m.EighthByte(), HighGuid8::Flag_F1);
  EXPECT_EQ(m.HighRaw(), 0xF1600003u);
  EXPECT_EQ(m.LowRaw(), 0xE9000007u);
  // The low half comes first here, and the byte array below likewise starts with the lowest byte.
  EXPECT_EQ(ObjectGuid(0xE9000007u, 0xF1600003u), m);
  EXPECT_EQ(ObjectGuid(std::array<uint8_t, 8>{0x07, 0, 0, 0xE9, 0x03, 0, 0x60, 0xF1}), m);
  EXPECT_EQ(ObjectGuid(), ObjectGuid::Zero);
  EXPECT_EQ(ObjectGuid::ZeroRaw(), (std::array<uint8_t, 8>{}));
}

TEST(ObjectGuidTest, ComparesHashesAndOrdersByTheRawValue) {
  const ObjectGuid a(1u, HighId::Player), big = ObjectGuid::GetMonsterId(1, 1);
  EXPECT_EQ(a.CompareTo(big), -1);
  EXPECT_EQ(big.CompareTo(a), 1);
  EXPECT_EQ(a.CompareTo(1ull), 0);
  // The comparison has to be unsigned: the top bit of big is set, so as a signed number it would
  // be negative and sort before a.
  EXPECT_TRUE(a < big);
  EXPECT_TRUE(big == 0xF160000001000001ull);
  // The hash is the low 32 bits XORed with the high 32 bits.
  EXPECT_EQ(big.GetHashCode(), static_cast<int32_t>(0x01000001u ^ 0xF1600000u));
  // The third id equals a, so the set keeps two.
  std::unordered_set<ObjectGuid> set{a, big, ObjectGuid(1u, HighId::Player)};
  EXPECT_EQ(set.size(), 2u);
}

TEST(ObjectGuidTest, TheClientsOwnIdsCountFromOne) {
  ObjectGuid::ResetCounters();
  EXPECT_EQ(ObjectGuid::GetPlayerId().Full, 1u);
  // The number is 2 because AI players draw from the same counter as players. Items and minions
  // below start at 1 again, each with a counter of their own.
  EXPECT_EQ(ObjectGuid::GetAIPlayerId().Full, 0xF200000000000002u);
  EXPECT_EQ(ObjectGuid::GetItemId(5).Full, 0x4000000005000001u);
  EXPECT_EQ(ObjectGuid::GetItemId(5).Low(), 2u);
  EXPECT_EQ(ObjectGuid::GetMinionObjectId(9).Full, 0xF170000009000001u);
}

TEST(CardGuidTest, BitFieldsEqualityAndTheSignedWireForm) {
  CardGuid c(3u, 1234u);
  // The card index fills the upper 32 bits, the entry the next 24 and the flags the lowest 8: 3 *
  // 2^32 + 1234 * 256 = 12885217792.
  EXPECT_EQ(c.Full, 12885217792);
  EXPECT_TRUE(static_cast<bool>(c));
  EXPECT_FALSE(static_cast<bool>(CardGuid()));
  EXPECT_EQ(c.CardIndex(), 3u);
  EXPECT_EQ(c.Entry(), 1234u);
  EXPECT_EQ(c.Low(), 1234u << 8);

  // Equal by card index alone.
  CardGuid other(3u, 99u);
  other.SetFlag(CardFlag::Used);
  EXPECT_EQ(c, other);
  EXPECT_EQ(c.GetHashCode(), other.GetHashCode());
  // Cards that compare equal must also hash alike, or hashed containers would hold the same card
  // twice.
  EXPECT_EQ(std::hash<CardGuid>()(c), std::hash<CardGuid>()(other));
  EXPECT_EQ(c.CompareTo(CardGuid(4u, 0u)), -1);
  EXPECT_EQ(c.CompareTo(3u), 0);

  // Flags are only ever added.
  CardGuid f(1u, 1u);
  f.SetFlag(CardFlag::Protected);
  f.SetFlag(CardFlag::Used);
  EXPECT_EQ(f.Flag(), CardFlag::Protected | CardFlag::Used);
  // Setting 0 clears nothing, since flags are merged into those already there.
  f.SetFlag(static_cast<CardFlag>(0));
  EXPECT_EQ(f.Flag(), CardFlag::Protected | CardFlag::Used);

  // The top bit of the card index makes the raw value negative.
  CardGuid neg(0x80000000u, 1234u);
  neg.SetFlag(CardFlag::Protected);
  EXPECT_EQ(static_cast<int64_t>(neg), -9223372036854459903);
  EXPECT_EQ(neg.ToString(), "-9223372036854459903");
  // A negative raw value has no unsigned form, so the result is empty; callers must check it.
  EXPECT_FALSE(neg.ToUInt64());
  EXPECT_EQ(c.ToUInt64(), 12885217792u);
  EXPECT_EQ(CardGuid(-9223372036854459903).CardIndex(), 0x80000000u);

  // Setting the entry and the index replaces only their bits.
  neg.SetEntry(0x1ABCDEF);
  // 0x1ABCDEF needs 25 bits; the top one is cut off and does not spill into the card index.
  EXPECT_EQ(neg.Entry(), 0xABCDEFu);
  EXPECT_EQ(neg.CardIndex(), 0x80000000u);
  EXPECT_EQ(neg.Flag(), CardFlag::Protected);
  neg.SetCardIndex(7);
  EXPECT_EQ(neg.CardIndex(), 7u);
  EXPECT_EQ(neg.Entry(), 0xABCDEFu);
}

}  // namespace
