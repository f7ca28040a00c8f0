// The card collection: loading the server's list, adding and removing cards
// (rarity counters, new-card badges), and every card answer and push with the
// change it makes, the callback it runs, how it completes the pending request
// and the analytics event it sends.

#include <functional>
#include <optional>

#include "cards/collection/CardsTest.h"
#include "masterdata/types/Type_SpellUsage.h"
#include "player/badges/GNewMarkInfo_Card.h"
#include "player/badges/GNewMarkMgr.h"

namespace cardstest {
namespace {

using Op = OperationCode;

// Drives the one card collection behind Mgr() through whole exchanges: Load fills it, a Card_Send
// call makes a request pending, and the matching Card_Recv call plays the server's answer. The
// helpers turn the resulting state into strings and vectors, so one comparison covers content and
// order. Sent() and Events() hand over what has gathered since they were last read, which is why
// several tests call them just to drop earlier entries. A request left pending or held makes the
// next one be refused, so Card_PacketClear or a fresh Load has to come between exchanges.
class GCardCollectionTest : public CardsTest {
 protected:
  static GCardCollection& Cards() { return Mgr().CardCollector(); }
  static GNewMarkInfo_Card& Badge() {
    return *GNewMarkMgr::Get()->GetInfoAs<GNewMarkInfo_Card>(NewMarkType::Card);
  }
  // The owned cards in collection order, "index:table id".
  static std::string Owned() {
    // Follows the container's own order and does not sort, so a comparison also proves where a
    // card was put. Cards 1 and 3 give "1:2001001 3:2002001"; an empty collection gives "".
    std::string out;
    for (const GCardData& card : Cards().Cards) {
      if (!out.empty()) out += ' ';
      out += std::to_string(card.ObjectID) + ":" + std::to_string(card.EntryID);
    }
    return out;
  }
  // The rarity counters: Rare, Hero, Legend, Immortal, Myth.
  static std::vector<int32_t> Rarities() {
    // The position in the vector is the rarity: {1, 1, 0, 0, 1} is what 2001001 (Rare), 2002001
    // (Hero) and 2003009 (Myth) give together.
    return {Mgr().Card_GetRareCount(), Mgr().Card_GetHeroCount(), Mgr().Card_GetLegendCount(),
            Mgr().Card_GetImmotalCount(), Mgr().Card_GetMythCount()};
  }
};

TEST_F(GCardCollectionTest, ALoadSkipsCardsWithoutARowAndTakesTheServersFlags) {
  NDCardDeckList list;
  CardGuid locked(1, 2001001);
  locked.SetFlag(CardFlag::Protected | CardFlag::Used);
  // Id 9999999 has no table row. It is placed second, so the load must step over it and still take
  // the two cards behind it.
  list.Cards = {locked, Id(2, 9999999), Id(3, 2002001), Id(4, 2003009)};
  list.InvenCount = 30;
  Mgr().CardCollector().m_OpCode = Op::CARD_SELL;  // a request lost before the list came
  ASSERT_TRUE(Mgr().InitRecvData(&list, 0));

  EXPECT_EQ(Owned(), "1:2001001 3:2002001 4:2003009");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Wrong Table Card is In CardCollection. Entry : 9999999"));
  // The load drops the stale CARD_SELL; if it stayed, later card requests would be refused as
  // already pending.
  EXPECT_EQ(Cards().m_OpCode, Op::None);
  // The server's CardFlag bits arrive as the matching ItemSlotFlag bits. Card 3 came without flags
  // and must end with none, so a load marks nothing as new.
  EXPECT_EQ(Mgr().Card_Find(1)->CurState(), ItemSlotFlag::Protected | ItemSlotFlag::Used);
  EXPECT_EQ(Mgr().Card_Find(3)->CurState(), ItemSlotFlag::None);
  EXPECT_EQ(Rarities(), (std::vector<int32_t>{1, 1, 0, 0, 1}));
  EXPECT_EQ(Mgr().Card_GetMaxInvenCount(), 30);
  EXPECT_TRUE(Mgr().Card_IsDefaultSlotCount());
  EXPECT_EQ(Mgr().Card_GetExtensionCount(), 0);
  EXPECT_FALSE(Mgr().Card_GetNewCards().has_value());  // none, not an empty list
  // A list without a body is refused through the return value.
  EXPECT_FALSE(Mgr().InitRecvData(nullptr, 0));

  // A second list rebuilds from scratch and empties the selection.
  Mgr().Card_SetSelectMax(3);
  Mgr().Card_AddSelected(1);
  // The fourth argument of Load is the slot count, here 2. The counters go from {1, 1, 0, 0, 1} to
  // a single Immortal, which shows they are reset and not added to.
  ASSERT_TRUE(Load({{7, 2005001}}, {}, "", 2));
  EXPECT_EQ(Owned(), "7:2005001");
  EXPECT_EQ(Rarities(), (std::vector<int32_t>{0, 0, 0, 1, 0}));
  EXPECT_TRUE(Mgr().Card_GetSelectedCards().empty());
  // Fewer slots than cards: the free count goes negative.
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2001001}, {3, 2001001}}, {}, "", 2));
  // 2 slots minus 3 cards is -1. With a negative free count even a request for no room at all,
  // Card_IsSpaceEnough(0), is answered with false.
  EXPECT_EQ(Mgr().Card_IsSpaceEnoughCount(), -1);
  EXPECT_FALSE(Mgr().Card_IsSpaceEnough(0));
}

TEST_F(GCardCollectionTest, AddingAndRemovingKeepTheCountersAndTheBadges) {
  ASSERT_TRUE(Load({{1, 2001001}}, {}, "", 1));
  // A full inventory warns and still adds; a new card is marked once.
  GCardData card(CardGuid(2, 2002001));
  // The only slot is taken by card 1, yet the add succeeds: the slot count is a warning here, not
  // a limit. Code that must respect the limit has to ask for space before adding.
  EXPECT_TRUE(Mgr().Card_Add(card));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Card is Full................ Check Data or Test Version"));
  EXPECT_TRUE(Mgr().Card_Find(2)->HasFlag(ItemSlotFlag::NewArrival));
  EXPECT_TRUE(Badge().IsNew(Type_SpellUsage::Defence));
  // The optional is dereferenced directly, so it must hold a value; the first test shows it is
  // empty when no card is new.
  EXPECT_EQ(*Mgr().Card_GetNewCards(), std::vector<uint32_t>{2});

  // Refused: the same index again, a card without a row.
  EXPECT_FALSE(Mgr().Card_Add(card));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Cards already has a Key"));
  EXPECT_FALSE(Mgr().Card_Add(GCardData(CardGuid(3, 9999999))));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Table does not exit this value. Table ID :9999999"));
  // Both refusals leave the collection as it was: the duplicate index 2 does not replace the card
  // already there, and the rowless card 3 is not inserted.
  EXPECT_EQ(Owned(), "1:2001001 2:2002001");

  // A card that arrives already marked is not registered again.
  GCardData marked(CardGuid(4, 2003009));
  marked.SetFlag(ItemSlotFlag::NewArrival);
  EXPECT_TRUE(Cards().AddCard(marked, true));
  // The badge is registered at the moment a card gains the NewArrival mark. This one brought the
  // mark along, so the Special badge stays off although the card itself is added.
  EXPECT_FALSE(Badge().IsNew(Type_SpellUsage::Special));
  // Cards 1, 2 and 4 are counted once each. The two refused adds must not have touched the
  // counters, or Hero would read 2.
  EXPECT_EQ(Rarities(), (std::vector<int32_t>{1, 1, 0, 0, 1}));

  EXPECT_TRUE(Mgr().Card_Remove(2));
  // Card 2 was the only new Defence card, so its removal also takes the badge down.
  EXPECT_FALSE(Badge().IsNew(Type_SpellUsage::Defence));
  EXPECT_FALSE(Mgr().Card_Remove(2));
  // Hero falls from 1 to 0 and stays there: the second removal of card 2 finds nothing and must
  // not count down again.
  EXPECT_EQ(Rarities(), (std::vector<int32_t>{1, 0, 0, 0, 1}));

  // The menu closing ends every new mark.
  Mgr().Card_EndNewNotice();
  EXPECT_FALSE(Mgr().Card_GetNewCards().has_value());
  // Card 4 is the one marked before it was added, so ending the notice clears the flag on the
  // cards themselves and not just the badges.
  EXPECT_EQ(Mgr().Card_Find(4)->CurState(), ItemSlotFlag::None);
}

TEST_F(GCardCollectionTest, CardsAreFoundByNameCopiedOverAndListedInTheOrderTheyCame) {
  ASSERT_TRUE(Load({{9, 1001003}, {2, 2001001}, {5, 1001001}}));
  // Table ids 1001003 and 1001001 share this name, so a name can match several cards. The result
  // keeps collection order, 9 before 5, and is an empty optional when nothing matches.
  auto fireballs = Mgr().Card_FindCards("화염구");
  ASSERT_TRUE(fireballs.has_value());
  ASSERT_EQ(fireballs->size(), 2u);
  EXPECT_EQ((*fireballs)[0]->ObjectID, 9u);
  EXPECT_EQ((*fireballs)[1]->ObjectID, 5u);
  EXPECT_FALSE(Mgr().Card_FindCards("없는 카드").has_value());
  EXPECT_EQ(Mgr().Card_GetOrig(), (std::vector<uint32_t>{9, 2, 5}));

  // This is a copy, so the edits below reach the collection only through Card_CopyFrom. That call
  // finds its target by ObjectID, which is why index 77 is refused afterwards.
  GCardData changed = *Mgr().Card_Find(2);
  changed.EntryID = 2001002;
  changed.SetFlag(ItemSlotFlag::Protected);
  EXPECT_TRUE(Mgr().Card_CopyFrom(changed));
  EXPECT_EQ(Mgr().Card_Find(2)->EntryID, 2001002u);
  EXPECT_TRUE(Mgr().Card_Find(2)->HasFlag(ItemSlotFlag::Protected));
  changed.ObjectID = 77;
  EXPECT_FALSE(Mgr().Card_CopyFrom(changed));

  // A card in a deck ranks first; the deck flag alone decides.
  GCardData used(CardGuid(1, 2001001)), free(CardGuid(2, 2001001));
  used.SetFlag(ItemSlotFlag::Used);
  // A negative result sorts first. Both cards have the same table id, so the Used flag is the one
  // thing that can separate them.
  EXPECT_EQ(used.CompareTo(free), -1);
  EXPECT_EQ(free.CompareTo(used), 1);
  EXPECT_EQ(free.CompareTo(free), 0);
}

// One row of the answers table.
struct AnswerCase {
  const char* name;
  std::function<void(Outcomes&)> send;      // the request that makes the answer pending
  std::function<bool()> answer;             // the answer as the handler delivers it
  // False does not mean that no callback ran: the refused rows return false and still run the
  // failure callback with the server's code.
  bool applied;                             // the receiver's result
  std::vector<std::string> callbacks;       // what the request's callbacks were given
  const char* owned;                        // the collection afterwards
  bool held;                                // the request stays (held) or is cleared
  std::vector<std::string> events;          // the analytics events
};

TEST_F(GCardCollectionTest, EveryCardAnswerChangesCompletesAndReportsAsItsTableSays) {
  // The answer lambdas capture these records by reference, so they must be declared outside the
  // table and live until the loop below has run.
  const NDCardExtractDarkStone dark{{3, 4}, 9, true};
  const NDAddCardSlot slots{60};
  const NDCardGenerate made{Id(10, 2001001)};
  const NDCardSynthesis synthesis{{3, 4}, Id(11, 2003009)};
  const NDCardAwaken awaken{2, Id(12, 2003009)};
  const NDCardUpgrade enchanted{1, 2001002, false};
  // Names card 99, the very card the request asked for, so the answer matches its request but
  // finds nothing to change. An answer that names a different card takes the other path, tested
  // further down.
  const NDCardUpgrade lost{99, 2001002, false};
  // Matches what the loop loads before each row, so a row that expects this string expects an
  // untouched collection.
  const char* all = "1:2001001 2:2001009 3:2002001 4:2002001";
  const std::vector<std::string> none;
  // Failed rows are never held. Among the successes, protect and sell complete at once, while the
  // others stay held until Card_PacketClear. The callback's number is the answer's code: 7 when
  // refused, 0 when the server accepted but the record or the card is absent. Unowned cards
  // produce no event: selling {1, 3, 50} reports two sales, not three.
  const std::vector<AnswerCase> cases = {
      {"protect", [](Outcomes& o) { Mgr().Card_SendProtect(1, o.Ok("protect"), o.Fail("protect")); },
       [] { return Mgr().Card_RecvProtected(0); }, true, {"protect ok"}, all, false, none},
      {"protect refused", [](Outcomes& o) { Mgr().Card_SendProtect(1, o.Ok("protect"), o.Fail("protect")); },
       [] { return Mgr().Card_RecvProtected(7); }, false, {"protect fail 7"}, all, false, none},
      {"protect of a card not owned", [](Outcomes& o) { Mgr().Card_SendProtect(99, o.Ok("protect"), o.Fail("protect")); },
       [] { return Mgr().Card_RecvProtected(0); }, false, {"protect fail 0"}, all, false, none},
      {"sell", [](Outcomes& o) { Mgr().Card_SendSell({1, 3, 50}, o.Ok("sell"), o.Fail("sell")); },
       [] { return Mgr().Card_RecvSell(0); }, true, {"sell ok"}, "2:2001009 4:2002001", false,
       {"카드판매 2001001_1_1 NULL NULL NULL", "카드판매 2002001_2_1 NULL NULL NULL"}},
      {"sell refused", [](Outcomes& o) { Mgr().Card_SendSell({1}, o.Ok("sell"), o.Fail("sell")); },
       [] { return Mgr().Card_RecvSell(7); }, false, {"sell fail 7"}, all, false, none},
      {"holy stone", [](Outcomes& o) { Mgr().Card_SendExtractHoly(2, o.Ok("holy"), o.Fail("holy")); },
       [] { return Mgr().Card_RecvExtractHoly(0); }, true, {"holy ok"}, "1:2001001 3:2002001 4:2002001", true,
       {"신석추출 2001009_1_9 NULL NULL NULL"}},
      {"holy stone refused", [](Outcomes& o) { Mgr().Card_SendExtractHoly(2, o.Ok("holy"), o.Fail("holy")); },
       [] { return Mgr().Card_RecvExtractHoly(7); }, false, {"holy fail 7"}, all, false, none},
      {"dark stone", [](Outcomes& o) { Mgr().Card_SendExtractDark({3, 4}, o.Ok("dark"), o.Fail("dark")); },
       [&] { return Mgr().Card_RecvExtractDark(&dark, 0); }, true, {"dark ok"}, "1:2001001 2:2001009", true,
       {"마석추출 2002001_2_1 NULL NULL NULL", "마석추출 2002001_2_1 NULL NULL NULL"}},
      {"dark stone without record", [](Outcomes& o) { Mgr().Card_SendExtractDark({3}, o.Ok("dark"), o.Fail("dark")); },
       [] { return Mgr().Card_RecvExtractDark(nullptr, 0); }, false, {"dark fail 0"}, all, false, none},
      {"dark stone refused", [](Outcomes& o) { Mgr().Card_SendExtractDark({3}, o.Ok("dark"), o.Fail("dark")); },
       [] { return Mgr().Card_RecvExtractDark(nullptr, 7); }, false, {"dark fail 7"}, all, false, none},
      {"slots", [](Outcomes& o) { Mgr().Card_SendAddSlot(o.Ok("slots"), o.Fail("slots")); },
       [&] { return Mgr().Card_RecvInvenExtension(&slots, 0); }, true, {"slots ok"}, all, true, none},
      {"slots refused", [](Outcomes& o) { Mgr().Card_SendAddSlot(o.Ok("slots"), o.Fail("slots")); },
       [] { return Mgr().Card_RecvInvenExtension(nullptr, 7); }, false, {"slots fail 7"}, all, false, none},
      {"making", [](Outcomes& o) { Mgr().Card_Generate(2001001, o.Ok("make"), o.Fail("make")); },
       [&] { return Mgr().Card_RecvGenerate(&made, 0); }, true, {"make ok"},
       "1:2001001 2:2001009 3:2002001 4:2002001 10:2001001", true,
       {"카드제작 2001001_1_1 NULL NULL 10040_카드가루_10"}},
      {"making refused", [](Outcomes& o) { Mgr().Card_Generate(2001001, o.Ok("make"), o.Fail("make")); },
       [] { return Mgr().Card_RecvGenerate(nullptr, 7); }, false, {"make fail 7"}, all, false, none},
      {"synthesis", [](Outcomes& o) { Mgr().Card_SendSynthesis({3, 4}, o.Ok("synth"), o.Fail("synth")); },
       [&] { return Mgr().Card_RecvSynthesis(&synthesis, 0); }, true, {"synth ok"}, "1:2001001 2:2001009 11:2003009",
       true, {"카드합성 2002001_2_1 2002001_2_1 2003009_5_9 NULL"}},
      {"synthesis refused", [](Outcomes& o) { Mgr().Card_SendSynthesis({3, 4}, o.Ok("synth"), o.Fail("synth")); },
       [] { return Mgr().Card_RecvSynthesis(nullptr, 7); }, false, {"synth fail 7"}, all, false, none},
      {"awakening", [](Outcomes& o) { Mgr().Card_SendAwake(2, o.Ok("awake"), o.Fail("awake")); },
       [&] { return Mgr().Card_RecvAwake(&awaken, 0); }, true, {"awake ok"},
       "1:2001001 3:2002001 4:2002001 12:2003009", true, {"카드각성 2003009_5_9 NULL NULL NULL"}},
      {"awakening refused", [](Outcomes& o) { Mgr().Card_SendAwake(2, o.Ok("awake"), o.Fail("awake")); },
       [] { return Mgr().Card_RecvAwake(nullptr, 7); }, false, {"awake fail 7"}, all, false, none},
      {"enchant", [](Outcomes& o) { Mgr().Card_SendUpgrade({1, 0, true}, o.Ok("enchant"), o.Fail("enchant")); },
       [&] { return Mgr().Card_RecvUpgrade(&enchanted, 0); }, true, {"enchant ok"},
       "1:2001002 2:2001009 3:2002001 4:2002001", true,
       {"강화 2001001_1_1 2001002_1_2 Success 10010_강화석_1"}},
      {"enchant refused", [](Outcomes& o) { Mgr().Card_SendUpgrade({1, 0, true}, o.Ok("enchant"), o.Fail("enchant")); },
       [] { return Mgr().Card_RecvUpgrade(nullptr, 7); }, false, {"enchant fail 7"}, all, false, none},
      {"enchant of a card not owned", [](Outcomes& o) { Mgr().Card_SendUpgrade({99, 0, false}, o.Ok("enchant"), o.Fail("enchant")); },
       [&] { return Mgr().Card_RecvUpgrade(&lost, 0); }, false, {"enchant fail 0"}, all, false, none},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Answers change the collection, so every row starts from the same four cards.
    ASSERT_TRUE(Load({{1, 2001001}, {2, 2001009}, {3, 2002001}, {4, 2002001}}));
    // Discards events left from before the request, so the check below sees this row's alone.
    Events();
    Outcomes o;
    c.send(o);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(c.answer(), c.applied);
    EXPECT_EQ(o.log, c.callbacks);
    EXPECT_EQ(Owned(), c.owned);
    EXPECT_EQ(Cards().IsHeld(), c.held);
    // A held request keeps its operation code, and that code is what makes further card requests
    // be refused.
    EXPECT_EQ(Cards().m_OpCode != Op::None, c.held);
    EXPECT_EQ(Events(), c.events);
    if (!c.held) {  // released or failed: nothing of the request is left
      EXPECT_FALSE(Cards().LastID.has_value());
      EXPECT_TRUE(Cards().PickedListDBC.empty());
      EXPECT_TRUE(Cards().PickedListData.empty());
      EXPECT_FALSE(Cards().Success);
    }
    // Releases a held answer; otherwise the next row's request would be refused and nothing would
    // be sent.
    Mgr().Card_PacketClear();
  }
}

// An enchantment the server accepted (code 0) whose answer names no card
// asked for: nothing is guessed; the bag and the collection are asked for
// again, the request stays pending (other card requests are refused), and the
// collection that comes back completes it from the card's table id then.
TEST_F(GCardCollectionTest, AnEnchantAnswerNamingNoCardAskedForCompletesFromTheCollectionAskedForAgain) {
  struct Case {
    const char* name;
    NDCardUpgrade answer;
    std::optional<std::vector<std::pair<uint32_t, uint32_t>>> list;  // none: a list without a body
    std::vector<std::string> callbacks;
    // Judged by comparing table ids: changed is Success, unchanged is Failed, and NotTry is left
    // when there is no card to compare.
    EnchantRes result;
  };
  // Card 1 starts as 2001001. Coming back as 2001002 it was enchanted; coming back as 2001001 the
  // attempt failed, yet "enchant ok" still runs, because that callback says the request was
  // answered and not that the card improved. The second row also names card 2 with 2001010, which
  // must not be applied to either card.
  const Case cases[] = {
      {"fields missing, then the card enchanted", {}, {{{1, 2001002}, {2, 2001009}}}, {"enchant ok"}, EnchantRes::Success},
      {"another card named, then the card as it was", {2, 2001010, false}, {{{1, 2001001}, {2, 2001009}}},
       {"enchant ok"}, EnchantRes::Failed},
      {"fields missing, then the card gone", {}, {{{2, 2001009}}}, {"enchant fail 0"}, EnchantRes::NotTry},
      {"fields missing, then a list without a body", {}, std::nullopt, {"enchant fail 0"}, EnchantRes::NotTry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Load({{1, 2001001}, {2, 2001009}}));
    Mgr().Card_SetSelectMax(1);
    // Selected so that the reload can be seen to keep it. An ordinary load empties the selection,
    // as the first test shows.
    Mgr().Card_AddSelected(1);
    Outcomes o;
    Mgr().Card_SendUpgrade({1, 0, false}, o.Ok("enchant"), o.Fail("enchant"));
    // Takes the CARD_UPGRADE request off the list, leaving just the two follow-up requests for the
    // check below.
    Sent();
    // Code 0 still returns false here, because nothing has been applied yet. Neither callback has
    // run at this point either.
    EXPECT_FALSE(Mgr().Card_RecvUpgrade(&c.answer, 0));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"INVEN_INFO", "CARD_LIST"}));
    EXPECT_TRUE(o.log.empty());
    EXPECT_EQ(Owned(), "1:2001001 2:2001009") << "nothing guessed";
    // The refused sale sends nothing and runs neither of its callbacks: the log compared further
    // down holds the enchant's entry alone.
    Mgr().Card_SendSell({2}, o.Ok("sell"), o.Fail("sell"));
    EXPECT_TRUE(Sent().empty()) << "still pending";

    if (c.list) {
      ASSERT_TRUE(Load(*c.list));
    } else {
      // The missing body is refused as usual, but it must also end the waiting enchant, or the
      // request would stay pending for good.
      EXPECT_FALSE(Mgr().InitRecvData(nullptr, 0));
    }
    EXPECT_EQ(o.log, c.callbacks);
    EXPECT_EQ(Mgr().Card_GetEnchantRes(), c.result);
    const bool completed = c.callbacks.front() == "enchant ok";
    EXPECT_EQ(Cards().IsHeld(), completed);
    if (completed) {
      // The record handed to the callback is filled from the reloaded card, not passed on as it
      // came: 2001002 where the answer was empty, 2001001 where it named card 2.
      EXPECT_EQ(std::any_cast<NDCardUpgrade>(o.answers.back()).Entry, Mgr().Card_Find(1)->EntryID);
      EXPECT_EQ(Mgr().Card_GetPickedDBC(0), 2001001) << "the table id before, for the result window";
      EXPECT_EQ(Mgr().Card_GetSelectedCards(), std::vector<uint32_t>{1}) << "the selection kept";
    }
    Mgr().Card_PacketClear();
  }

  // Given up (the card menu opened again) before the collection came: the
  // next list completes nothing.
  ASSERT_TRUE(Load({{1, 2001001}}));
  Outcomes o;
  Mgr().Card_SendUpgrade({1, 0, false}, o.Ok("enchant"), o.Fail("enchant"));
  const NDCardUpgrade empty{};
  EXPECT_FALSE(Mgr().Card_RecvUpgrade(&empty, 0));
  Mgr().ResetPacketState();
  // The changed id would complete a waiting enchant as Success, so the empty log proves that the
  // reset dropped the callbacks too.
  ASSERT_TRUE(Load({{1, 2001002}}));
  EXPECT_TRUE(o.log.empty());
  EXPECT_FALSE(Cards().IsPending());
}

TEST_F(GCardCollectionTest, HeldAnswersHandTheirRecordsAndKeepWhatTheResultWindowReads) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2001009}, {3, 2002001}, {4, 2002001}, {5, 2002001}}, {}, "", 10));
  Outcomes o;

  // The enchant: the old table id stays for the result window; further card
  // requests are refused until it is cleared.
  Mgr().Card_SendUpgrade({1, 0, true}, o.Ok("enchant"), o.Fail("enchant"));
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(CARD_UPGRADE {"Id":1,"Entry":0,"IsUseOptionMat":true})"});
  const NDCardUpgrade enchanted{1, 2001002, true};
  ASSERT_TRUE(Mgr().Card_RecvUpgrade(&enchanted, 0));
  EXPECT_EQ(Mgr().Card_GetEnchantRes(), EnchantRes::Success);
  EXPECT_EQ(Mgr().Card_GetPickedDBC(0), 2001001);
  // An enchant picks one card, so index 1 is out of range and gives -1 with a warning.
  EXPECT_EQ(Mgr().Card_GetPickedDBC(1), -1);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "idx is not corrected"));
  EXPECT_EQ(std::any_cast<NDCardUpgrade>(o.answers.back()).Entry, 2001002u);
  Mgr().Card_SendSell({2}, o.Ok("sell"), o.Fail("sell"));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Already have Some CardPacket. [CARD_UPGRADE]"));
  EXPECT_TRUE(Sent().empty());
  Mgr().Card_PacketClear();
  EXPECT_EQ(Mgr().Card_GetEnchantRes(), EnchantRes::NotTry);

  // An enchant whose table id stays fails; one with id 0 leaves the result alone.
  for (auto [entry, result] : {std::pair{2002001u, EnchantRes::Failed}, std::pair{0u, EnchantRes::Failed}}) {
    Mgr().Card_SendUpgrade({3, 0, false}, o.Ok("enchant"), o.Fail("enchant"));
    const NDCardUpgrade answer{3, entry, false};
    ASSERT_TRUE(Mgr().Card_RecvUpgrade(&answer, 0));
    // The order of the two pairs matters. The first answer repeats the owned id and sets Failed;
    // the second carries id 0 and sets nothing, so it shows the Failed left from the first pass.
    // After a clear it would show NotTry.
    EXPECT_EQ(Mgr().Card_GetEnchantRes(), result);
    // Id 0 must not be written over the card's own table id.
    EXPECT_EQ(Mgr().Card_Find(3)->EntryID, 2002001u);
    Mgr().ResetPacketState();  // the menu opened again: the result stays until cleared
  }
  Mgr().Card_PacketClear();

  // The synthesis and the awakening answer with the table ids put in.
  Events();
  Mgr().Card_SendSynthesis({3, 4, 5}, o.Ok("synth"), o.Fail("synth"));
  const NDCardSynthesis three{{3, 4, 5}, Id(11, 2003009)};
  ASSERT_TRUE(Mgr().Card_RecvSynthesis(&three, 0));
  auto synth = std::any_cast<NDCardSynthesis>(o.answers.back());
  // The server names materials by index, {3, 4, 5}, but the callback gets their table ids. Those
  // have to be collected before the cards leave the collection, since they cannot be looked up
  // afterwards.
  EXPECT_EQ(synth.MaterialCard, (std::vector<uint32_t>{2002001, 2002001, 2002001}));
  // Goes in as Id(11, 2003009) and comes out as the bare table id.
  EXPECT_EQ(synth.NewCard, 2003009);
  EXPECT_TRUE(Events().empty());  // three materials: no event
  EXPECT_TRUE(m_console->Contains("CardSynthesis"));
  Mgr().Card_PacketClear();
  Mgr().Card_SendAwake(2, o.Ok("awake"), o.Fail("awake"));
  const NDCardAwaken awaken{2, Id(12, 2003009)};
  ASSERT_TRUE(Mgr().Card_RecvAwake(&awaken, 0));
  auto awoken = std::any_cast<NDCardAwaken>(o.answers.back());
  EXPECT_EQ(awoken.OldCard, 2001009u);
  EXPECT_EQ(awoken.NewCard, 2003009);
  Mgr().Card_PacketClear();

  // The card made is answered by its table id; a holy stone of a card gone
  // sends no event and removes nothing.
  Mgr().Card_Generate(2001001, o.Ok("make"), o.Fail("make"));
  // Only the last entry is compared, because the enchant, synthesis and awakening requests above
  // were never read off the list.
  EXPECT_EQ(Sent().back(), R"(CARD_GENERATE {"Card":2001001})");
  const NDCardGenerate made{Id(20, 2001001)};
  ASSERT_TRUE(Mgr().Card_RecvGenerate(&made, 0));
  // std::any_cast needs the exact type: a callback that reads this answer as int32_t would throw.
  EXPECT_EQ(std::any_cast<uint32_t>(o.answers.back()), 2001001u);
  EXPECT_TRUE(Mgr().Card_Find(20)->HasFlag(ItemSlotFlag::NewArrival));
  Mgr().Card_PacketClear();
  Mgr().Card_SendExtractHoly(77, o.Ok("holy"), o.Fail("holy"));
  // Drops the event of the card just made, so the empty list below speaks for the holy stone
  // alone.
  Events();
  EXPECT_TRUE(Mgr().Card_RecvExtractHoly(0));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "TAPJOY Error. Find Failed"));
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(o.log.back(), "holy ok");
}

TEST_F(GCardCollectionTest, ASaleHandsItsCallbackTheSoldTableIdsAndThenClearsThem) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2002001}}));
  std::vector<int32_t> seen;
  // The ids are read inside the callback because that is when they are available: the list is
  // emptied once the sale completes.
  Mgr().Card_SendSell({1, 2}, [&](const std::any&) { seen = Mgr().Card_GetSendDataDBCList(); }, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(CARD_SELL {"Id":[1,2]})"});
  ASSERT_TRUE(Mgr().Card_RecvSell(0));
  EXPECT_EQ(seen, (std::vector<int32_t>{2001001, 2002001}));
  EXPECT_TRUE(Mgr().Card_GetSendDataDBCList().empty());
}

TEST_F(GCardCollectionTest, TwoProtectAnswersForOneCardLeaveItUnprotected) {
  ASSERT_TRUE(Load({{1, 2001001}}));
  for (bool expectOn : {true, false}) {
    Mgr().Card_SendProtect(1, nullptr, nullptr);
    // The request asks for the opposite of the card's present state: IsOn is true while it is
    // unprotected and false after the first answer has protected it. The answer itself brings back
    // only a code.
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string(R"(CARD_PROTECT {"Id":1,"IsOn":)") +
                                               (expectOn ? "true" : "false") + "}"});
    ASSERT_TRUE(Mgr().Card_RecvProtected(0));
    EXPECT_EQ(Mgr().Card_Find(1)->HasFlag(ItemSlotFlag::Protected), expectOn);
  }
}

TEST_F(GCardCollectionTest, PushesAddNewCardsAndRemoveDestroyedOnesWithTheirCountersAndBadges) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2002001}}));
  Outcomes o;
  Mgr().Card_SendSell({1}, o.Ok("sell"), o.Fail("sell"));  // a pending request is left alone
  Events();

  const NDCardAdd gained{{Id(3, 2002001), Id(4, 2003009)}};
  EXPECT_TRUE(Mgr().Card_RecvAdd(&gained, 0));
  EXPECT_EQ(Events(), (std::vector<std::string>{"카드획득 2002001_2_1 NULL NULL NULL",
                                                "카드획득 2003009_5_9 NULL NULL NULL"}));
  EXPECT_TRUE(Badge().IsNew(Type_SpellUsage::Special));
  // Hero goes from 1 to 2 with card 3 and Myth from 0 to 1 with card 4.
  EXPECT_EQ(Rarities(), (std::vector<int32_t>{1, 2, 0, 0, 1}));
  EXPECT_FALSE(Mgr().Card_RecvAdd(nullptr, 0));

  // The destroy push goes through the same removal as every other: the counters
  // and the badges follow. An index not owned changes nothing.
  const NDCardDestroy destroyed{{4, 2, 99}};
  // A non-zero code is refused even with a full record. Nothing may be removed here, or the
  // counters after the accepted push would not add up.
  EXPECT_FALSE(Mgr().Card_RecvDestroy(&destroyed, 5));
  EXPECT_FALSE(Mgr().Card_RecvDestroy(nullptr, 0));
  EXPECT_TRUE(Mgr().Card_RecvDestroy(&destroyed, 0));
  EXPECT_EQ(Owned(), "1:2001001 3:2002001");
  // Cards 4 and 2 leave, so Myth drops to 0 and Hero from 2 to 1; index 99 must not lower
  // anything.
  EXPECT_EQ(Rarities(), (std::vector<int32_t>{1, 1, 0, 0, 0}));
  EXPECT_FALSE(Badge().IsNew(Type_SpellUsage::Special));
  // Card 3 is still a new Defence card and keeps the badge up. The removed card 2 came with the
  // loaded list and was never marked new.
  EXPECT_TRUE(Badge().IsNew(Type_SpellUsage::Defence));

  // Pushes arrive unasked, so they must neither complete nor clear the sale that is still waiting
  // for its own answer.
  EXPECT_EQ(Cards().m_OpCode, Op::CARD_SELL);
  EXPECT_TRUE(o.log.empty());
}

}  // namespace
}  // namespace cardstest
