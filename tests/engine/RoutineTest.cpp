/*
 * Checks the coroutine scheduler by starting routines on behaviours, advancing the engine frame by
 * frame and comparing what ran and when. A started routine runs at once up to its first wait;
 * later steps happen inside Step, in the phase its awaiter asks for. A routine belongs to the
 * behaviour that started it, so stopping or destroying that behaviour, or deactivating its object,
 * must end it and free its frame. Many tests finish by checking the number of active routines,
 * which shows up records left behind. Routines write to locals of the test by reference, so those
 * locals must outlive them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Adds nothing of its own; the tests need a concrete behaviour to own routines.
struct Host : Behaviour {};

class RoutineTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    go = GameObject::Create("host");
    host = go->AddComponent<Host>();
  }
  GameObject* go = nullptr;
  Host* host = nullptr;
  std::vector<std::string> log;
};

// The coroutine frame keeps the reference and not a copy, so the vector has to live until the
// routine ends.
Routine Steps(std::vector<std::string>& log) {
  log.push_back("first");
  co_await NextFrame{};
  log.push_back("second");
  co_await NextFrame{};
  log.push_back("third");
}

}  // namespace

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndEachWaitResumesInALaterFrame) {
  Coroutine c = host->StartCoroutine(Steps(log));
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  // Each Step passes one NextFrame, so three entries take two frames after the start.
  Step();
  EXPECT_EQ(log.size(), 2u);
  Step();
  EXPECT_EQ(log.back(), "third");
  EXPECT_TRUE(c.IsDone());
}

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  bool scaledDone = false, realDone = false;
  // The captures live in the lambda object, not in the coroutine frame. The lambda is therefore a
  // named local that outlasts the waits; calling a temporary one would leave the routine with
  // dangling captures.
  auto scaled = [&]() -> Routine {
    co_await WaitForSeconds{1.0f};
    scaledDone = true;
  };
  auto real = [&]() -> Routine {
    co_await WaitForSecondsRealtime{1.0f};
    realDone = true;
  };
  Time::SetTimeScale(0.5f);
  host->StartCoroutine(scaled());
  host->StartCoroutine(real());
  Step(10, 0.1f);  // 1 s real, 0.5 s scaled
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  // Another ten frames bring scaled time to 20 * 0.1 * 0.5 = 1 s, which ends the scaled wait.
  Step(10, 0.1f);
  EXPECT_TRUE(scaledDone);
  // At time scale 0 scaled waits never end.
  bool frozen = false;
  auto stuck = [&]() -> Routine {
    co_await WaitForSeconds{0.1f};
    frozen = true;
  };
  Time::SetTimeScale(0.0f);
  host->StartCoroutine(stuck());
  Step(30, 0.1f);
  EXPECT_FALSE(frozen);
}

TEST_F(RoutineTest, EndOfFrameConditionOperationAndNestedRoutinesResumeInOrder) {
  struct Op : Waitable {
    bool done = false;
    bool IsDone() const override { return done; }
  };
  auto op = std::make_shared<Op>();
  bool flag = false;
  auto child = [&]() -> Routine {
    log.push_back("child-start");
    co_await NextFrame{};
    log.push_back("child-end");
  };
  auto parent = [&]() -> Routine {
    co_await WaitForEndOfFrame{};
    log.push_back("end-of-frame");
    co_await WaitUntil{[&] { return flag; }};
    log.push_back("condition");
    co_await WaitFor{op};
    log.push_back("operation");
    co_await child();
    log.push_back("after-child");
  };
  host->StartCoroutine(parent());
  // The first step meets a wait straight away, so nothing is logged until the end of the next
  // frame.
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_EQ(log, std::vector<std::string>{"end-of-frame"});
  Step(3);
  // Three frames with the flag still false must not get past the condition.
  EXPECT_EQ(log.size(), 1u);
  flag = true;
  Step();
  EXPECT_EQ(log.back(), "condition");
  op->done = true;
  Step();
  // The finished operation and the start of the child fall in the same frame: awaiting a child
  // runs its first step without a frame in between.
  EXPECT_EQ(log.back(), "child-start");
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"end-of-frame", "condition", "operation", "child-start", "child-end",
                                           "after-child"}));
}

TEST_F(RoutineTest, AwaitersReleaseWhatTheyHoldExactlyOnce) {
  struct Op : Waitable {
    bool IsDone() const override { return true; }
  };
  auto op = std::make_shared<Op>();
  auto token = std::make_shared<int>(0);
  auto r = [](std::shared_ptr<Op> o, std::shared_ptr<int> t) -> Routine {
    co_await WaitFor{o};
    auto ready = [t] { return true; };  // an owning callable lives in a local (see Routine.h)
    co_await WaitUntil{ready};
    std::function<bool()> busy = [t] { return false; };
    // WaitWhile is the reverse of WaitUntil: its callable returns false, so the wait can end.
    co_await WaitWhile{busy};
  };
  // This lambda captures nothing and takes its pointers by value, so the coroutine frame owns the
  // copies and must give them back when it ends.
  host->StartCoroutine(r(op, token));
  Step(4);
  EXPECT_EQ(m_engine->routines().ActiveCount(), 0u);
  // A count above 1 would mean a leaked copy, and one below it a copy released twice.
  EXPECT_EQ(op.use_count(), 1);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsRoutinesButDisablingTheBehaviourDoesNot) {
  int ticks = 0;
  auto forever = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  host->StartCoroutine(forever());
  host->SetEnabled(false);
  Step(3);
  // One tick at the start and one for each of three frames: the disabled behaviour's routine still
  // runs.
  EXPECT_EQ(ticks, 4);
  go->SetActive(false);
  Step(3);
  EXPECT_EQ(ticks, 4);
  go->SetActive(true);  // stopped routines do not come back
  Step();
  EXPECT_EQ(ticks, 4);

  host->StartCoroutine(forever());
  // The fifth tick is the first step of the new routine, run inside StartCoroutine; after the
  // destruction no more may follow.
  EXPECT_EQ(ticks, 5);
  Object::Destroy(go);
  Step(3);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(m_engine->routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
  go->SetActive(false);
  Coroutine c = host->StartCoroutine(Steps(log));
  EXPECT_FALSE(c.IsValid());
  // The refusal comes before the first step, which would have logged "first".
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, StopCoroutineEndsOneRoutineAndARoutineCanStopItself) {
  int a = 0, b = 0;
  auto count = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame{};
    }
  };
  Coroutine ca = host->StartCoroutine(count(a));
  host->StartCoroutine(count(b));
  host->StopCoroutine(ca);
  Step(2);
  // The stopped counter keeps the 1 from its first step, while the other reaches 1 + 2 = 3.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  auto self = [&]() -> Routine {
    co_await NextFrame{};
    host->StopAllCoroutines();
    log.push_back("after stop");  // the current step finishes
    co_await NextFrame{};
    log.push_back("never");
  };
  host->StartCoroutine(self());
  Step(3);
  EXPECT_EQ(log, std::vector<std::string>{"after stop"});
  // The counter was started earlier, so it gets its turn in the first of these frames before the
  // new routine stops everything: 3 + 1 = 4, then no more.
  EXPECT_EQ(b, 4);
}

TEST_F(RoutineTest, AWaitConditionMayStopItsOwnRoutine) {
  enum class How { StopAll, StopOne, Deactivate };
  for (How how : {How::StopAll, How::StopOne, How::Deactivate}) {
    log.clear();
    go->SetActive(true);
    // Captured by reference because it gets its value after StartCoroutine returns. The StopOne
    // case therefore needs the condition to be asked in a later frame and not during the start.
    Coroutine self;
    auto routine = [&]() -> Routine {
      std::string tag = "condition ran";  // owned by the condition
      // Stops the routine that is waiting on it, while it is itself being called. It uses its own
      // copy of the tag afterwards, so neither the callable nor what it owns may be freed before
      // the call returns.
      auto condition = [this, how, tag, &self] {
        if (how == How::StopAll) host->StopAllCoroutines();
        if (how == How::StopOne) host->StopCoroutine(self);
        if (how == How::Deactivate) go->SetActive(false);
        log.push_back(tag);
        // Reports the wait as over, yet the routine must not resume, since it was stopped during
        // the call.
        return true;
      };
      co_await WaitUntil{condition};
      log.push_back("resumed");
    };
    self = host->StartCoroutine(routine());
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"condition ran"}) << static_cast<int>(how);
    EXPECT_TRUE(self.IsDone());
    EXPECT_EQ(m_engine->routines().ActiveCount(), 0u);
  }
}

TEST_F(RoutineTest, WaitingForAnotherStartedRoutineResumesAfterItEnds) {
  Coroutine first = host->StartCoroutine(Steps(log));
  auto waiter = [&]() -> Routine {
    co_await first;
    log.push_back("waiter");
  };
  host->StartCoroutine(waiter());
  Step(2);
  // Looks at a fixed index and not at the last entry, which leaves open whether the waiter already
  // resumes in the frame in which the first routine ends.
  EXPECT_EQ(log[2], "third");
  Step();
  EXPECT_EQ(log.back(), "waiter");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnError) {
  auto bad = [&]() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  };
  Coroutine c = host->StartCoroutine(bad());
  Step();
  EXPECT_TRUE(c.IsDone());
  EXPECT_TRUE(m_console->Contains(LogLevel::Error, "routine failed"));
}

TEST_F(RoutineTest, TheClockAdvancesByFixedFramesWithScaledUnscaledAndSmoothedTimes) {
  Time::SetTimeScale(2.0f);
  Step(1, 0.1f);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  // The first frame has nothing to smooth with, so the smoothed time equals the scaled delta.
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.2f);
  Time::SetTimeScale(1.0f);
  Step(1, 0.1f);
  // Scaled time adds up to 0.1 * 2 + 0.1 * 1 = 0.3, while real time is 0.1 + 0.1 = 0.2.
  EXPECT_NEAR(Time::time(), 0.3f, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-6);
  // The new value is 0.8 of the old smoothed time plus 0.2 of the new delta: 0.16 + 0.02 = 0.18.
  EXPECT_NEAR(Time::smoothDeltaTime(), 0.2f * 0.8f + 0.1f * 0.2f, 1e-6);
  Time::SetTimeScale(-3.0f);
  // A negative scale becomes 0, so the clock can stand still but not run backwards.
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(RoutineTest, StoppingOrDestroyingOneBehaviourLeavesTheRoutinesOfAnotherRunning) {
  auto count = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame{};
    }
  };
  enum class How { StopAll, DestroyBehaviour, DestroyObject };
  for (How how : {How::StopAll, How::DestroyBehaviour, How::DestroyObject}) {
    SCOPED_TRACE(static_cast<int>(how));
    GameObject* otherGo = GameObject::Create("other");
    Host* other = otherGo->AddComponent<Host>();
    Host* sibling = go->AddComponent<Host>();  // a second behaviour on the same object
    int mine = 0, theirs = 0, siblings = 0;
    other->StartCoroutine(count(theirs));
    sibling->StartCoroutine(count(siblings));
    Host* target = go->AddComponent<Host>();
    target->StartCoroutine(count(mine));
    if (how == How::StopAll) target->StopAllCoroutines();
    if (how == How::DestroyBehaviour) Object::Destroy(target);
    // This case destroys the other object, so the roles swap: its counter stops at 1 while the
    // target's goes on to 1 + 3 = 4.
    if (how == How::DestroyObject) Object::Destroy(otherGo);
    Step(3);
    if (how == How::DestroyObject) {
      EXPECT_EQ(theirs, 1);
      EXPECT_EQ(mine, 4);
    } else {
      EXPECT_EQ(mine, 1);
      EXPECT_EQ(theirs, 4);
    }
    // The sibling shares an object with the target, so this shows that stopping works per
    // behaviour and not per object. No case touches it.
    EXPECT_EQ(siblings, 4);
    // Cleans up just what this pass has not already destroyed, and the Step that follows lets the
    // destruction take effect before the count.
    if (how != How::DestroyObject) Object::Destroy(otherGo);
    Object::Destroy(sibling);
    if (how != How::DestroyBehaviour) Object::Destroy(target);
    Step();
    EXPECT_EQ(m_engine->routines().ActiveCount(), 0u);
  }
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineReachesItsParent) {
  auto child = [&](bool waitFirst) -> Routine {
    log.push_back("child");
    if (waitFirst) co_await NextFrame{};
    throw std::runtime_error("nested failure");
  };
  // With false the child throws inside StartCoroutine, during the first step; with true it throws
  // when the scheduler resumes it in a later frame. The exception has to reach the parent's
  // co_await both ways.
  for (bool waitFirst : {false, true}) {
    SCOPED_TRACE(waitFirst);
    log.clear();
    m_console->Clear();
    // Caught by the parent: it goes on.
    auto catching = [&]() -> Routine {
      try {
        co_await child(waitFirst);
        log.push_back("not reached");
      } catch (const std::runtime_error& e) {
        log.push_back(std::string("caught ") + e.what());
      }
      // Stands after the handler because C++ does not allow co_await inside a catch block. It also
      // shows that the parent can still wait normally after the failure.
      co_await NextFrame{};
      log.push_back("parent goes on");
    };
    Coroutine c = host->StartCoroutine(catching());
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "caught nested failure", "parent goes on"}));
    EXPECT_TRUE(c.IsDone());
    // An exception the parent handles must not be reported as an error.
    EXPECT_EQ(m_console->Count(LogLevel::Error), 0u);

    // Not caught: the whole routine ends with the error.
    log.clear();
    auto passing = [&]() -> Routine {
      co_await child(waitFirst);
      log.push_back("not reached");
    };
    Coroutine p = host->StartCoroutine(passing());
    Step(3);
    EXPECT_EQ(log, std::vector<std::string>{"child"});
    EXPECT_TRUE(p.IsDone());
    EXPECT_TRUE(m_console->Contains(LogLevel::Error, "nested failure"));
  }
}

namespace {

// Starts a routine from its Update in the frame `startFrame`, which records the
// frames its steps run in.
// A member routine: a lambda's captures would die with the lambda object at the
// end of Update while the routine still runs.
struct StartsInUpdate : Behaviour {
  int64_t startFrame = 0;
  std::vector<int64_t> frames;
  Routine Steps() {
    frames.push_back(Time::frameCount());
    co_await NextFrame{};
    frames.push_back(Time::frameCount());
    // The condition holds from the start, yet the wait still costs a frame: the last entry is
    // expected at f + 2.
    co_await WaitUntil{[] { return true; }};
    frames.push_back(Time::frameCount());
  }
  void Update() override {
    // Testing for equality starts the routine in a single frame; a "from then on" test would start
    // another in each later Update.
    if (Time::frameCount() == startFrame) StartCoroutine(Steps());
  }
};

}  // namespace

TEST_F(RoutineTest, ARoutineStartedDuringAFrameResumesInTheNextFrameNotTheSameOne) {
  auto* starter = go->AddComponent<StartsInUpdate>();
  // Lies ahead of the current frame, so that the start happens within an Update during the steps
  // below.
  starter->startFrame = Time::frameCount() + 2;
  Step(5);
  const int64_t f = starter->startFrame;
  EXPECT_EQ(starter->frames, (std::vector<int64_t>{f, f + 1, f + 2}));
}

TEST_F(RoutineTest, ATimedWaitEndsInTheFrameItsTimeReachesTheTarget) {
  // Frames of a quarter second: the clock hits whole seconds exactly.
  for (bool realtime : {false, true}) {
    SCOPED_TRACE(realtime);
    int64_t endedAt = -1;
    const int64_t started = Time::frameCount();
    auto wait = [&]() -> Routine {
      if (realtime)
        co_await WaitForSecondsRealtime{1.0f};
      else
        co_await WaitForSeconds{1.0f};
      endedAt = Time::frameCount();
    };
    host->StartCoroutine(wait());
    Step(3, 0.25f);
    // After three frames 0.75 s have passed. The fourth brings the clock to exactly 1.0, and the
    // wait must end in that frame and not one later.
    EXPECT_EQ(endedAt, -1);
    Step(1, 0.25f);
    EXPECT_EQ(endedAt, started + 4);
  }
}

TEST_F(RoutineTest, EndOfFrameWaitersResumeInStartOrderAndOnlyOncePerFrame) {
  // "old" begins its wait in the routine phase, "young" (started later, in
  // Update) before it; "stopped" is stopped in Update and its record let go,
  // while it is listed as waiting; "again" waits twice in a row.
  struct Driver : Behaviour {
    std::function<void()> update;
    void Update() override {
      if (update) update();
      // Cleared after one run, so the second frame starts and stops nothing.
      update = nullptr;
    }
  };
  auto old = [&]() -> Routine {
    co_await NextFrame{};
    log.push_back("old waits");
    co_await WaitForEndOfFrame{};
    log.push_back("old");
  };
  auto waitOnce = [&](const char* name) -> Routine {
    co_await WaitForEndOfFrame{};
    log.push_back(name);
  };
  auto again = [&]() -> Routine {
    co_await WaitForEndOfFrame{};
    log.push_back("again 1");
    co_await WaitForEndOfFrame{};
    log.push_back("again 2");
  };
  host->StartCoroutine(old());
  std::optional<Coroutine> stopped = host->StartCoroutine(waitOnce("stopped"));
  host->StartCoroutine(again());
  auto* driver = GameObject::Create("driver")->AddComponent<Driver>();
  driver->update = [&] {
    host->StartCoroutine(waitOnce("young"));
    host->StopCoroutine(*stopped);
    // Lets go of the last handle the test holds, so the list of waiting routines must cope with an
    // entry whose record nobody else keeps.
    stopped.reset();
  };
  Step();
  // "old" comes first because it was started first, although it joined the waiters last. "again 2"
  // is absent: a wait begun at the end of a frame belongs to the next frame's end.
  EXPECT_EQ(log, (std::vector<std::string>{"old waits", "old", "again 1", "young"}));
  log.clear();
  Step();
  EXPECT_EQ(log, std::vector<std::string>{"again 2"});
  EXPECT_EQ(m_engine->routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, StoppingOrDestroyingAnOwnerStopsAllItsRoutinesInStartOrderAlsoThoseTheirEndsStart) {
  // Each routine's local records when it goes.
  struct Token {
    std::vector<int>* ended;
    int id;
    ~Token() { ended->push_back(id); }
  };
  // Its end starts another routine on the same behaviour.
  struct Restarter {
    Behaviour* owner;
    std::function<Routine()> make;
    ~Restarter() { owner->StartCoroutine(make()); }
  };
  std::vector<int> ended;
  // Started by the end of another routine, while its owner is already being stopped. It must be
  // stopped as well, and its id of 1000 sets it apart from the numbered ones.
  auto late = [&]() -> Routine {
    Token t{&ended, 1000};
    for (;;) co_await NextFrame{};
  };
  auto child = [&]() -> Routine {
    for (;;) co_await WaitForEndOfFrame{};
  };
  // The id picks one of five kinds of wait, so the routines to stop are spread over all of them;
  // id 7, for example, gives 7 % 5 = 2, a long timed wait. Case 4 waits in a nested child, whose
  // frame has to go along with its parent's.
  auto waiting = [&](int id) -> Routine {
    Token t{&ended, id};
    switch (id % 5) {
      case 0: for (;;) co_await NextFrame{};
      case 1: for (;;) co_await WaitForEndOfFrame{};
      case 2: co_await WaitForSeconds{100.0f}; break;
      case 3: co_await WaitUntil{[] { return false; }}; break;
      case 4: co_await child(); break;
    }
  };
  int theirs = 0;
  auto count = [&]() -> Routine {
    for (;;) {
      ++theirs;
      co_await NextFrame{};
    }
  };
  host->StartCoroutine(count());  // another behaviour's
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroy" : "stop all");
    ended.clear();
    GameObject* owner = GameObject::Create("owner");
    Host* target = owner->AddComponent<Host>();
    auto restarting = [&]() -> Routine {
      Restarter r{target, [&late] { return late(); }};
      for (;;) co_await NextFrame{};
    };
    std::vector<int> expected;
    for (int id = 0; id < 200; ++id) {
      target->StartCoroutine(waiting(id));
      expected.push_back(id);
      // Puts the restarting routine in the middle, so that its end adds a routine while many
      // others are still to be stopped.
      if (id == 150) target->StartCoroutine(restarting());
    }
    // The routine started during the stop has the latest start, so it must end after all 200
    // numbered ones.
    expected.push_back(1000);
    Step();
    EXPECT_TRUE(ended.empty());
    if (destroy) {
      Object::Destroy(owner);
      Step();
    } else {
      target->StopAllCoroutines();
    }
    EXPECT_EQ(ended, expected);
    // The one left is the counter on the other behaviour, which must go on ticking once per frame.
    EXPECT_EQ(m_engine->routines().ActiveCount(), 1u);
    const int before = theirs;
    Step();
    EXPECT_EQ(theirs, before + 1);
  }
}

namespace {

// Holds `token` in its frame until it is destroyed.
Routine Holding(std::shared_ptr<int> token, bool& ran) {
  ran = true;
  co_await NextFrame{};
  (void)token;
}

}  // namespace

TEST_F(RoutineTest, MoveAssigningARoutineFreesTheFrameItHeld) {
  auto token = std::make_shared<int>(1);
  const std::weak_ptr<int> watch = token;
  bool firstRan = false, secondRan = false;
  // Calling the coroutine creates its frame without running the body. The token is moved in, which
  // leaves the frame as its sole owner, so the weak pointer shows when the frame is freed.
  Routine r = Holding(std::move(token), firstRan);
  EXPECT_FALSE(watch.expired());  // the parameter lives in the not yet started frame
  Routine other = Holding(nullptr, secondRan);
  r = std::move(other);
  // Checked directly after the assignment: the old frame has to go then, and not when r itself is
  // destroyed.
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(other.Valid());
  ASSERT_TRUE(r.Valid());
  Coroutine c = host->StartCoroutine(std::move(r));
  EXPECT_TRUE(secondRan);
  // The replaced routine was freed without its body ever having run.
  EXPECT_FALSE(firstRan);
  Step();
  EXPECT_TRUE(c.IsDone());
}

TEST_F(RoutineTest, AFinishedChildHandsControlBackToItsParentWhichGoesOnInTheSameFrame) {
  std::vector<std::pair<std::string, int64_t>> steps;  // what ran, in which frame
  auto mark = [&](const char* what) { steps.emplace_back(what, Time::frameCount()); };
  auto leaf = [&](bool wait) -> Routine {
    if (wait) co_await NextFrame{};
    mark(wait ? "leaf after a wait" : "leaf at once");
  };
  auto middle = [&]() -> Routine {
    co_await leaf(false);
    co_await leaf(true);
    mark("middle goes on");
  };
  auto top = [&]() -> Routine {
    co_await middle();
    mark("top goes on");
    // Awaits a child again after an earlier chain of children has finished, and then waits itself.
    // The scheduler must by then resume the top routine and not a child that has already ended.
    co_await leaf(false);
    co_await NextFrame{};
    mark("top after its own wait");
  };
  const int64_t start = Time::frameCount();
  Coroutine c = host->StartCoroutine(top());
  EXPECT_FALSE(c.IsDone());
  // The work takes two frames; the third must add no further steps.
  Step(3);
  EXPECT_EQ(steps, (std::vector<std::pair<std::string, int64_t>>{{"leaf at once", start},
                                                                {"leaf after a wait", start + 1},
                                                                {"middle goes on", start + 1},
                                                                {"top goes on", start + 1},
                                                                {"leaf at once", start + 1},
                                                                {"top after its own wait", start + 2}}));
  EXPECT_TRUE(c.IsDone());
}
