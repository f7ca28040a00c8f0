/*
 * Checks tuples made through Tuple<>::Create, which hands them out as shared pointers. The cases
 * pin exact hash values, the text form, lookup as hashed map keys, and what == means on those
 * pointers, which differs between pairs and longer tuples. Each test builds its own tuples, so
 * nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "net/protocol/OperationCode.h"
#include "net/protocol/Tuple.h"

namespace {

struct Thing {};

TEST(TupleTest, PairsEqualByItemsButCompareByIdentity) {
  auto a = Tuple<>::Create(3, 7);
  auto b = Tuple<>::Create(3, 7);
  EXPECT_TRUE(a->Equals(b));
  // The hash starts at 17 and takes each item as h * 23 + item: 17 * 23 + 3 = 394, then 394 * 23 +
  // 7 = 9069.
  EXPECT_EQ(a->GetHashCode(), 9069);
  EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a == a);
  EXPECT_EQ(a->ToString(), "Tuple(3, 7)");

  std::unordered_map<std::shared_ptr<Tuple<int, int>>, std::string, TupleKeyHash, TupleKeyEqual> byPointer;
  byPointer[a] = "row";
  // b is another pointer than a, so the row is found only because both functors look through the
  // pointer at the items.
  EXPECT_EQ(byPointer.count(b), 1u);
  std::unordered_map<Tuple<int, int>, std::string, TupleKeyHash, TupleKeyEqual> byValue;
  byValue.emplace(Tuple<int, int>(3, 7), "row");
  EXPECT_EQ(byValue.count(*b), 1u);
  EXPECT_EQ(byValue.count(Tuple<int, int>(7, 3)), 0u);
}

TEST(TupleTest, TriplesAndQuadruplesCompareTheirItems) {
  auto a = Tuple<>::Create(std::string("Idle"), true, false);
  auto b = Tuple<>::Create(std::string("Idle"), true, false);
  // Unlike the pair above, == on triples and quadruples compares items, and two null pointers are
  // equal.
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a->Equals(b));
  EXPECT_FALSE(a == Tuple<>::Create(std::string("Idle"), true, true));
  std::shared_ptr<Tuple<std::string, bool, bool>> none1, none2;
  EXPECT_TRUE(none1 == none2);
  EXPECT_FALSE(a == none1);
  auto q1 = Tuple<>::Create(1, 2, 3, 4);
  auto q2 = Tuple<>::Create(1, 2, 3, 4);
  EXPECT_TRUE(q1 == q2);
  EXPECT_EQ(q1->GetHashCode(), 4757297 + 12167 * 1 + 529 * 2 + 23 * 3 + 4);
  EXPECT_EQ(Tuple<>::Create(1, 2, 3)->GetHashCode(), 206839 + 529 + 46 + 3);
}

TEST(TupleTest, AbsentItemsHashToZeroAndEqualOnlyAbsentOnes) {
  std::shared_ptr<Thing> none;
  auto thing = std::make_shared<Thing>();
  auto p = Tuple<>::Create(none, 5);
  // The null item counts as 0: (17 * 23 + 0) * 23 + 5 = 8998.
  EXPECT_EQ(p->GetHashCode(), 8993 + 5);
  EXPECT_TRUE(p->Equals(Tuple<>::Create(std::shared_ptr<Thing>(), 5)));
  EXPECT_FALSE(p->Equals(Tuple<>::Create(thing, 5)));
  EXPECT_TRUE(Tuple<>::Create(thing, 5)->Equals(Tuple<>::Create(thing, 5)));
  EXPECT_EQ(p->ToString(), "Tuple(, 5)");

  EXPECT_FALSE(p->Equals(std::shared_ptr<Tuple<std::shared_ptr<Thing>, int>>()));
  // Equal numbers are not enough: the item types must match too, and long is not int.
  EXPECT_FALSE(Tuple<>::Create(3, 7)->Equals(Tuple<>::Create(3L, 7L)));
  EXPECT_FALSE(Tuple<>::Create(3, 7)->Equals(Tuple<>::Create(3, 7, 0)));
}

TEST(TupleTest, UnpacksItsItemsInOrder) {
  auto request = Tuple<>::Create(OperationCode::CARD_USE, std::string("{}"));
  EXPECT_EQ(request->ToString(), "Tuple(CARD_USE, {})");
  OperationCode op{};
  std::string body;
  request->Unpack([&](OperationCode o, const std::string& b) {
    op = o;
    body = b;
  });
  EXPECT_EQ(op, OperationCode::CARD_USE);
  EXPECT_EQ(body, "{}");
  int a = 0, b = 0, c = 0;
  Tuple<>::Unpack(Tuple<>::Create(1, 2, 3), a, b, c);
  // The weights 1, 10 and 100 give 321 only if no item lands in another's variable.
  EXPECT_EQ(a + b * 10 + c * 100, 321);
}

}  // namespace
