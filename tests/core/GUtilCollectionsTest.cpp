/*
 * Checks the list and random helpers of GUtil and the range helpers of SceneObjectExtention. The
 * random tests draw many times and check bounds and membership, since the drawn values themselves
 * are not predictable. The copy tests compare pointers as well as values, because keeping the
 * list's storage and its element objects is part of what they require. The rest fix the edge cases
 * of empty input, absent items and duplicates with short literal lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/GUtil_Collections.h"
#include "core/GUtil_Random.h"
#include "core/SceneObjectExtention.h"
#include "support/EngineTest.h"

class GUtilCollectionsTest : public testsupport::EngineTest {};

TEST_F(GUtilCollectionsTest, IntegerRandomStaysInItsHalfOpenRange) {
  EXPECT_EQ(GUtil::Random(5, 5), 5);
  // The set shows that the whole range is reached: 400 draws over the five values -2 to 2 leave
  // practically no chance of missing one.
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    int r = GUtil::Random(-2, 3);
    ASSERT_GE(r, -2);
    ASSERT_LT(r, 3);
    seen.insert(r);
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(GUtilCollectionsTest, AnEmptyIntegerRangeIsRefusedWithMinAndAWarning) {
  EnableLog();
  EXPECT_EQ(GUtil::Random(7, 3), 7);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Random range is empty"));
}

TEST_F(GUtilCollectionsTest, FloatRandomIsAMultipleOfAThousandthBelowMax) {
  EXPECT_EQ(GUtil::Random(0.0f, 0.0005f), 0.0f);  // both bounds scale to 0
  for (int i = 0; i < 300; ++i) {
    float r = GUtil::Random(0.0f, 1.0f);
    ASSERT_GE(r, 0.0f);
    // The largest result is 0.999, because 1.0 is the excluded upper bound and results come in
    // steps of 0.001.
    ASSERT_LE(r, 0.999f);
    float steps = r * 1000.0f;
    ASSERT_NEAR(steps, std::round(steps), 1e-3f);
  }
}

TEST_F(GUtilCollectionsTest, RandomElementsAndShuffleKeepTheElements) {
  // With nothing to pick, the element type's empty value comes back, here a null pointer.
  EXPECT_EQ(GUtil::Random(std::vector<std::shared_ptr<int>>{}), nullptr);
  std::vector<int> list{4, 8, 15, 16, 23, 42};
  for (int i = 0; i < 50; ++i) EXPECT_NE(std::find(list.begin(), list.end(), GUtil::Random(list)), list.end());
  const int array[] = {1, 2};
  EXPECT_GE(GUtil::Random(std::span<const int>(array)), 1);

  std::vector<int> shuffled = list;
  GUtil::Shuffle(shuffled);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));
  std::vector<int> one{9};
  GUtil::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
}

TEST_F(GUtilCollectionsTest, ListOneValueCopyMakesTheListEqualToTheTargetInPlace) {
  struct Case {
    std::vector<uint32_t> list, target;
  };
  for (const Case& c : {Case{{1, 2, 3, 4, 5}, {7, 8}}, Case{{1, 2, 3, 4, 5}, {}}, Case{{1}, {6, 7, 8}}, Case{{}, {}}}) {
    std::vector<uint32_t> list = c.list;
    // Taken after the copy from the case, so it is the buffer of the very vector that is changed
    // below.
    const uint32_t* storage = list.data();
    GUtil::ListOneValueCopy(list, c.target);
    EXPECT_EQ(list, c.target);
    // A longer target may force the vector to reallocate, so the buffer is compared only when the
    // target fits. Empty targets are left out of this check.
    if (c.target.size() <= c.list.size() && !c.target.empty()) {
      EXPECT_EQ(list.data(), storage);  // the list keeps its own storage
    }
  }
}

TEST_F(GUtilCollectionsTest, ListClassValueCopyKeepsTheListsOwnElementObjects) {
  struct Card : ICopyable<Card> {
    int id = 0;
    explicit Card(int i) : id(i) {}
    void CopyFromAnother(const Card& another) override { id = another.id; }
  };
  auto a = std::make_shared<Card>(1), b = std::make_shared<Card>(2);
  std::vector<std::shared_ptr<Card>> list{a, b};
  auto x = std::make_shared<Card>(10), y = std::make_shared<Card>(20), z = std::make_shared<Card>(30);
  GUtil::ListClassValueCopy(list, {x, y, z});
  ASSERT_EQ(list.size(), 3u);
  // Comparing shared pointers compares addresses, so this proves that the object stayed while its
  // id changed.
  EXPECT_EQ(list[0], a);
  EXPECT_EQ(a->id, 10);
  EXPECT_EQ(list[1], b);
  EXPECT_EQ(b->id, 20);
  EXPECT_EQ(list[2], z);  // the extra element goes in as it is
  // Shrinking keeps the front element object: a takes the id 20 from y, and the other two entries
  // leave the list.
  GUtil::ListClassValueCopy(list, {y});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], a);
  EXPECT_EQ(a->id, 20);
}

TEST_F(GUtilCollectionsTest, UniqueAddsNeighboursAndRemovalsFollowEquality) {
  std::vector<std::string> names{"a"};
  // An empty string is not added, while the integer 0 further down is.
  GUtil::AddUnique(names, std::string(""));
  GUtil::AddUnique(names, std::string("a"));
  GUtil::AddUnique(names, std::string("b"));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  std::vector<int> ids{1};
  GUtil::AddUnique(ids, 1);
  GUtil::AddUnique(ids, 0);
  EXPECT_EQ(ids, (std::vector<int>{1, 0}));

  std::vector<int> source{1, 2};
  // The added values are also checked against each other: 2 is already there, the first 3 goes in
  // and the second 3 is dropped.
  SceneObjectExtention::AddRangeEx(source, std::vector<int>{2, 3, 3});
  EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));
  std::vector<int> removeFrom{1, 2, 2, 3};
  SceneObjectExtention::RemoveRangeEx(removeFrom, {2});
  EXPECT_EQ(removeFrom, (std::vector<int>{1, 3}));

  std::vector<int> ring{5, 6, 7};
  // Neighbours wrap at both ends. An item that is not in the list comes back unchanged, also when
  // the list is empty.
  EXPECT_EQ(GUtil::GetArrayNextItem(ring, 6), 7);
  EXPECT_EQ(GUtil::GetArrayNextItem(ring, 7), 5);
  EXPECT_EQ(GUtil::GetArrayPrevItem(ring, 5), 7);
  EXPECT_EQ(GUtil::GetArrayPrevItem(ring, 9), 9);
  EXPECT_EQ(GUtil::GetArrayNextItem(std::vector<int>{}, 4), 4);
  EXPECT_EQ(GUtil::RemoveItem(std::vector<int>{3, 1, 3, 2}, 3), (std::vector<int>{1, 2}));

  // The predicate sees what has been accepted so far. 2 and 4 fail as even, and 7 fails because 1,
  // 3 and 5 already make three.
  auto odd = GUtil::Distinct<int>({1, 2, 3, 5, 4, 7}, [](const std::vector<int>& sofar, const int& e) {
    return e % 2 == 1 && sofar.size() < 3;
  });
  EXPECT_EQ(odd, (std::vector<int>{1, 3, 5}));
}
