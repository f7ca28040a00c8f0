// Bodies of CardMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/CardGuid.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

// The list macro applies RECORDTEST_ROUND_TRIP to each record it names. A default and a filled
// instance are written, read back, compared member by member and written again, so a record added
// to the list is covered without a new test.
TEST(CardMessages, EveryRecordRoundTripsDefaultAndFilled) { G_CARD_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }

namespace {

using recordtest::ExpectGolden;
using recordtest::ReadBody;

// ExpectGolden works both ways: the record must write exactly this text, member order included,
// and the text must read back as an equal record.
TEST(CardMessages, RequestBodies) {
  NDCardGenerate generate;
  generate.Card = 1234;  // the card table id to make
  ExpectGolden(generate, R"({"Card":1234})");

  ExpectGolden(NDCardUseControlUp{}, "{}");

  NDCardUseControl one;  // one unit chosen: the list and the place stay null
  // The id is above the signed 64-bit maximum, so it must be written as an unsigned decimal.
  one.TargetId = 0xF160000000000001ull;
  ExpectGolden(one, R"({"TargetList":null,"TargetId":17392901760904855553,"Pos":null})");

  NDCardUseControl flick;  // a flick on the ground: its start and direction
  flick.Pos = GPosition(1, 0, 2, 90);
  ExpectGolden(flick, R"({"TargetList":null,"TargetId":0,"Pos":{"X":1.0,"Y":0.0,"Z":2.0,"Heading":90.0}})");

  NDCardDeckUpdate deck;  // the deck's members are GCardDeck's
  deck.Id = "deck-1";
  // 4294967295 is the largest uint32_t; a signed 32-bit card id would come out as -1.
  deck.Cards = {5, 4294967295u};
  // The deck's members stand at the top level of the body, not inside a nested deck object.
  ExpectGolden(deck, R"({"Id":"deck-1","Cards":[5,4294967295],"Index":0})");

  NDCardUpgrade upgrade;
  upgrade.Id = 77;
  upgrade.IsUseOptionMat = true;
  ExpectGolden(upgrade, R"({"Id":77,"Entry":0,"IsUseOptionMat":true})");
}

TEST(CardMessages, OwnedCardsTravelAsSignedRawIds) {
  // Card index 0x80000000, table id 1234: the raw id is negative.
  const CardGuid high(0x80000000u, 1234);
  // The card index starts at bit 32 and the table id at bit 8. The first id is -2^63 + 1234 * 256
  // = -9223372036854459904; the second is 2^32 + 1224 * 256 = 4295280640, so index 1 and table id
  // 1224.
  const auto add = ReadBody<NDCardAdd>(R"({"Cards":[-9223372036854459904,4295280640]})");
  // ReadBody returns a default record when reading fails, so the size must be asserted before the
  // list is indexed.
  ASSERT_EQ(add.Cards.size(), 2u);
  EXPECT_EQ(add.Cards[0], high.Full);
  EXPECT_EQ(CardGuid(add.Cards[1]).CardIndex(), 1u);
  EXPECT_EQ(CardGuid(add.Cards[1]).Entry(), 1224u);

  NDCardAwaken awaken;
  awaken.OldCard = 3;
  awaken.NewCard = high.Full;
  ExpectGolden(awaken, R"({"OldCard":3,"NewCard":-9223372036854459904})");
}

TEST(CardMessages, ModifierSetsRead) {
  const auto mod = ReadBody<NDCardMpMod>(
      R"({"Modifiers":[{"Condition":0,"CondValue":0,"ModMp":-3,"Count":0},{"Condition":9,"CondValue":1,"ModMp":1,"Count":2}]})");
  ASSERT_EQ(mod.Modifiers.size(), 2u);
  EXPECT_EQ(mod.Modifiers[0].Condition, MpModifierType::All);
  EXPECT_EQ(mod.Modifiers[0].ModMp, -3);
  EXPECT_EQ(static_cast<int32_t>(mod.Modifiers[1].Condition), 9);  // a value without a name stays as it is

  const auto full = ReadBody<NDCardFullHand>(R"({"Cards":[1,2,3]})");
  // IsExchange is absent from the body and keeps its default.
  EXPECT_FALSE(full.IsExchange);
}

// Cards of the tests below: table id, school, faction, usage, base cost.
constexpr CardModifierTarget kCheap{101, 1, 2, 3, 2};
// No field has the same value in both cards, so a modifier matched against the wrong card gives a
// different cost.
constexpr CardModifierTarget kDear{102, 4, 5, 6, 5};

// The changes of the modifiers that match are added to the base cost, and a sum below 1 is shown
// as 0.
TEST(CardRules, ShownCostAddsTheModifiersThatApply) {
  using T = MpModifierType;
  struct Case {
    const char* what;
    CardModifierTarget card;
    std::vector<MpModifier> modifiers;
    int32_t cost;
  };
  // A modifier holds its type, the value to match, the cost change and a count. In the case with
  // three modifiers all of them match the card: 5 - 1 - 1 + 3 = 6.
  const Case cases[] = {
      {"no modifier: the base cost", kDear, {}, 5},
      {"All -3 on cost 2 goes below 1: 0", kCheap, {{T::All, 0, -3, 0}}, 0},
      {"All -3 on cost 5", kDear, {{T::All, 0, -3, 0}}, 2},
      {"OneTime applies whatever its count", kDear, {{T::OneTime, 0, 1, 0}}, 6},
      {"School of the card", kDear, {{T::School, 4, -1, 0}}, 4},
      {"School of another card", kDear, {{T::School, 1, -1, 0}}, 5},
      {"Faction of the card", kCheap, {{T::Faction, 2, 2, 0}}, 4},
      {"Usage of the card", kCheap, {{T::Usage, 3, 1, 0}}, 3},
      {"Usage of another card", kCheap, {{T::Usage, 6, 1, 0}}, 2},
      {"Target: the card's own table id", kDear, {{T::Target, 102, -2, 0}}, 3},
      {"Target: another table id", kDear, {{T::Target, 101, -2, 0}}, 5},
      {"modifiers add up", kDear, {{T::All, 0, -1, 0}, {T::School, 4, -1, 0}, {T::Target, 102, 3, 0}}, 6},
      {"exactly 1 stays 1", kCheap, {{T::All, 0, -1, 0}}, 1},
  };
  // The case's text is printed with a failure, and EXPECT lets the remaining cases run.
  for (const Case& c : cases) EXPECT_EQ(CardShownCost(c.card, c.modifiers), c.cost) << c.what;
}

// One matching block is enough. Both cost limits include their own value: OverMp 4 blocks cost 4
// and up, UnderMp 2 blocks cost 2 and down.
TEST(CardRules, BlockedWhenAnyBlockMatches) {
  using T = CardBlockType;
  // These cards differ in cost to probe both sides of each limit; their school, faction and usage
  // are 0.
  const CardModifierTarget cost1{1, 0, 0, 0, 1}, cost2{2, 0, 0, 0, 2}, cost3{3, 0, 0, 0, 3}, cost4{4, 0, 0, 0, 4};
  struct Case {
    const char* what;
    CardModifierTarget card;
    std::vector<CardBlockModifier> blocks;
    bool blocked;
  };
  // In the last case School 9 misses the card's school 1 but Usage 3 matches, so the card is
  // blocked.
  const Case cases[] = {
      {"no block", kDear, {}, false},
      {"OverMp 4 blocks cost 4", cost4, {{T::OverMp, 4, 0}}, true},
      {"OverMp 4 blocks cost 5", kDear, {{T::OverMp, 4, 0}}, true},
      {"OverMp 4 lets cost 3 through", cost3, {{T::OverMp, 4, 0}}, false},
      {"UnderMp 2 blocks cost 2", cost2, {{T::UnderMp, 2, 0}}, true},
      {"UnderMp 2 blocks cost 1", cost1, {{T::UnderMp, 2, 0}}, true},
      {"UnderMp 2 lets cost 3 through", cost3, {{T::UnderMp, 2, 0}}, false},
      {"School", kDear, {{T::School, 4, 0}}, true},
      {"another school", kDear, {{T::School, 1, 0}}, false},
      {"Faction", kCheap, {{T::Faction, 2, 0}}, true},
      {"Usage", kCheap, {{T::Usage, 3, 0}}, true},
      {"one of several", kCheap, {{T::School, 9, 0}, {T::Usage, 3, 0}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCardBlocked(c.card, c.blocks), c.blocked) << c.what;
}

}  // namespace
