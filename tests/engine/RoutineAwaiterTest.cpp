#include "engine/Routine.h"

#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace {

class RoutineAwaiterTest : public testsupport::EngineTest {};

struct Op : engine::Waitable {
  bool done = false;
  bool IsDone() const override { return done; }
};

// Awaiting a temporary awaiter must leave what it holds counted exactly once.
TEST_F(RoutineAwaiterTest, TemporaryAwaitersReleaseWhatTheyHoldOnce) {
  auto op = std::make_shared<Op>();
  auto token = std::make_shared<int>(0);
  long countAfterWaitFor = 0, countAfterWaitUntil = 0;
  auto* host = engine::GameObject::Create("host")->AddComponent<engine::Behaviour>();
  host->StartCoroutine([](std::shared_ptr<Op> o, std::shared_ptr<int> t, long& a, long& b) -> engine::Routine {
    co_await engine::WaitFor{o};
    a = o.use_count();
    // g++ 12 also destroys a capturing lambda temporary twice: name it first.
    auto ready = [t] { return *t == 1; };
    co_await engine::WaitUntil{ready};
    b = t.use_count();
  }(op, token, countAfterWaitFor, countAfterWaitUntil));
  Step();
  op->done = true;
  Step();
  EXPECT_EQ(countAfterWaitFor, 2);  // the routine's copy and the test's
  *token = 1;
  Step();
  EXPECT_EQ(countAfterWaitUntil, 3);  // the routine's, the test's and the named lambda's
  EXPECT_EQ(op.use_count(), 1);
}

}  // namespace
