#include <gtest/gtest.h>

#include "engine/Delegate.h"

using namespace engine;

namespace {
struct Counter {
  int hits = 0;
  void Hit() { ++hits; }
  void Other() { hits += 100; }
};
}  // namespace

TEST(DelegateTest, BoundMemberFunctionsCompareByObjectAndMethodAndLambdasByIdentity) {
  Counter a, b;
  auto da = Action::Bind(&a, &Counter::Hit);
  EXPECT_TRUE(da == Action::Bind(&a, &Counter::Hit));
  EXPECT_FALSE(da == Action::Bind(&b, &Counter::Hit));
  EXPECT_FALSE(da == Action::Bind(&a, &Counter::Other));
  Action l1 = [] {};
  Action l2 = [] {};
  Action copy = l1;
  EXPECT_TRUE(l1 == copy);
  EXPECT_FALSE(l1 == l2);
  EXPECT_TRUE(Action() == nullptr);
}

TEST(DelegateTest, AnEventRunsOverACopyAndRemoveDropsTheLastMatch) {
  Counter c;
  MulticastDelegate<void()> ev;
  auto h = Action::Bind(&c, &Counter::Hit);
  ev += h;
  ev += h;  // the same handler twice runs twice
  ev.Invoke();
  EXPECT_EQ(c.hits, 2);
  ev -= h;
  ev.Invoke();
  EXPECT_EQ(c.hits, 3);
  ev -= h;
  ev -= h;  // removing what is not there does nothing
  EXPECT_TRUE(ev.empty());

  // A handler that removes itself during the call does not disturb the walk.
  int runs = 0;
  Action self;
  self = [&] {
    ++runs;
    ev -= self;
  };
  ev += self;
  ev += [&] { ++runs; };
  ev.Invoke();
  EXPECT_EQ(runs, 2);
  ev.Invoke();
  EXPECT_EQ(runs, 3);
}
