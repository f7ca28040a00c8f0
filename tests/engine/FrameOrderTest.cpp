// The frame order: the phases of one frame, behaviours in their execution
// order, and work other layers add to a phase.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/TemplateFields.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes "id.Callback" lines into a log shared with the test, so one list shows how the callbacks
// of several objects interleave. The frame callbacks use the log unchecked, so it must be set
// before the first Step; OnDestroy alone tolerates an object that never got one.
class Recorder : public Behaviour {
 public:
  // Borrowed from the test, not owned.
  Log* log = nullptr;
  std::string id;
  void Start() override { log->push_back(id + ".Start"); }
  void Update() override { log->push_back(id + ".Update"); }
  void LateUpdate() override { log->push_back(id + ".LateUpdate"); }
  void OnDestroy() override {
    if (log) log->push_back(id + ".OnDestroy");
  }
};

// Gets its place from the class constant, with no call to SetExecutionOrder on the instance.
class Ordered : public Recorder {
 public:
  static constexpr int kExecutionOrder = -10;
};

// Started before a frame, it resumes in that frame's routine phase and again at its end, so a
// single Step covers both waits.
engine::Routine Twice(Log* log) {
  co_await engine::NextFrame{};
  log->emplace_back("routine");
  co_await engine::WaitForEndOfFrame{};
  log->emplace_back("end-of-frame routine");
}

class FrameOrderTest : public testsupport::EngineTest {
 public:
  // The log and id are filled in after AddComponent returns, which is early enough because Start
  // waits for the next Step. Order 0 leaves the class's own order untouched.
  Recorder* Make(const std::string& id, int order = 0) {
    auto* r = GameObject::Create(id)->AddComponent<Recorder>();
    r->log = &log;
    r->id = id;
    if (order != 0) r->SetExecutionOrder(order);
    return r;
  }

 protected:
  Log log;
};

}  // namespace

// Every phase gets a marker, and the engine's own work in a phase is expected to come before it:
// "posted" precedes "PostedActions", and "b.Update" precedes "Update".
TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInTheStatedOrder) {
  Recorder* b = Make("b");
  b->StartCoroutine(Twice(&log));
  Recorder* doomed = Make("doomed");
  // Disabled, so it stays out of the log until its destruction.
  doomed->SetEnabled(false);
  // The markers are added in the reverse of the running order, so a correct log cannot be an
  // accident of registration order.
  for (FramePhase phase : {FramePhase::FrameEnd, FramePhase::Destruction, FramePhase::EndOfFrame,
                           FramePhase::LateUpdate, FramePhase::Tweens, FramePhase::Routines, FramePhase::Update,
                           FramePhase::Physics, FramePhase::Input, FramePhase::PostedActions})
    m_engine->AddPhaseWork(phase, ToString(phase), [this, phase] {
      log.push_back(ToString(phase));
      EXPECT_EQ(m_engine->CurrentPhase(), phase);
    });
  // The destroy is requested in the first phase, but OnDestroy must wait for the destruction phase
  // near the end of the frame.
  m_engine->Post([this, doomed] {
    log.push_back("posted");
    Object::Destroy(doomed->gameObject());
  });
  Step();
  EXPECT_EQ(log, (Log{"posted", "PostedActions", "Input", "Physics", "b.Start", "b.Update", "Update", "routine",
                      "Routines", "Tweens", "b.LateUpdate", "LateUpdate", "end-of-frame routine", "EndOfFrame",
                      "doomed.OnDestroy", "Destruction", "FrameEnd"}));
  // Between frames the engine still reports the last phase it ran.
  EXPECT_EQ(m_engine->CurrentPhase(), FramePhase::FrameEnd);
}

TEST_F(FrameOrderTest, BehavioursRunInTheirExecutionOrderThenInTheOrderAdded) {
  Make("a");
  Make("late", 10);
  Make("early", -5);
  Make("b");
  Make("early2", -5);
  auto* byClass = GameObject::Create("class")->AddComponent<Ordered>();
  byClass->log = &log;
  byClass->id = "class";
  Step();
  // Start runs in the same order, before the first Update.
  ASSERT_GE(log.size(), 6u);
  // Orders are -10 for "class", -5 for both early ones, 0 for a and b, and 10 for "late". Equal
  // orders keep the order of creation, so "early" stays before "early2".
  EXPECT_EQ(Log(log.begin(), log.begin() + 6),
            (Log{"class.Start", "early.Start", "early2.Start", "a.Start", "b.Start", "late.Start"}));
  log.clear();
  Step();
  EXPECT_EQ(log, (Log{"class.Update", "early.Update", "early2.Update", "a.Update", "b.Update", "late.Update",
                      "class.LateUpdate", "early.LateUpdate", "early2.LateUpdate", "a.LateUpdate", "b.LateUpdate",
                      "late.LateUpdate"}));
}

TEST_F(FrameOrderTest, ABehaviourAddedOrMovedDuringUpdateTakesItsPlaceFromTheNextFrame) {
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  // Changes the order and adds a behaviour in the middle of the update walk. It acts once, since a
  // second new object in the next frame would spoil the expected log.
  struct Mover : Behaviour {
    Recorder* target = nullptr;
    FrameOrderTest* test = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      target->SetExecutionOrder(-1);  // b moves ahead of a
      test->Make("new", -2);          // and a new one ahead of both
    }
  };
  auto* mover = GameObject::Create("mover")->AddComponent<Mover>();
  mover->target = b;
  mover->test = this;
  // Must run before a and b, so that both are still ahead in the walk when the change is made.
  mover->SetExecutionOrder(-100);
  Step();
  // The whole first frame keeps the old order, its LateUpdate included, and "new" has not even
  // started.
  EXPECT_EQ(log, (Log{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  log.clear();
  Step();
  // Now the orders are -2 for "new", -1 for b and 0 for a.
  EXPECT_EQ(log, (Log{"new.Start", "new.Update", "b.Update", "a.Update", "new.LateUpdate", "b.LateUpdate",
                      "a.LateUpdate"}));
  (void)a;
}

TEST_F(FrameOrderTest, BehavioursAddedAmongOthersDestroyedAtOnceKeepTheirOrder) {
  // Added at the end, merged into the middle, and next to the holes of
  // behaviours destroyed at once.
  auto updates = [&] {
    log.clear();
    Step();
    Log out;
    // Keeps the Update lines and cuts the 7 characters of ".Update". The dot matters:
    // "a.LateUpdate" also ends in "Update" but not in ".Update".
    for (const std::string& line : log)
      if (line.ends_with(".Update")) out.push_back(line.substr(0, line.size() - 7));
    return out;
  };
  Make("a");
  Recorder* b = Make("b", 5);
  Object::DestroyImmediate(Make("gone", 2));
  Make("c", 1);
  Make("d");
  // Destroys the whole object, where the earlier "gone" lost just its component; both ways must
  // leave the remaining order intact.
  Object::DestroyImmediate(Make("gone", 5)->gameObject());
  Make("e", -1);
  Make("f", 5);
  // By order: e at -1, a and d at 0, c at 1, then b and f at 5 in the order they were made.
  EXPECT_EQ(updates(), (Log{"e", "a", "d", "c", "b", "f"}));
  Object::DestroyImmediate(b);  // moved by the behaviours merged in before it
  Make("g");
  Make("h", 9);
  // g joins the end of the zeros, after a and d, although c and f with higher orders existed
  // before it.
  EXPECT_EQ(updates(), (Log{"e", "a", "d", "g", "c", "f", "h"}));
}

TEST_F(FrameOrderTest, PhaseWorkRunsByOrderAndSurvivesRemovalsAndAdditionsDuringItsWalk) {
  // The callbacks capture these ids by reference because an id is known only after AddPhaseWork
  // returns. They must outlive the Step calls that run the callbacks.
  int second = 0, third = 0;
  m_engine->AddPhaseWork(FramePhase::Tweens, "late", [&] { log.push_back("late"); }, 5);
  third = m_engine->AddPhaseWork(FramePhase::Tweens, "third", [&] { log.push_back("third"); });
  int first = 0;
  first = m_engine->AddPhaseWork(
      FramePhase::Tweens, "first",
      [&] {
        log.push_back("first");
        m_engine->RemovePhaseWork(first);   // itself
        m_engine->RemovePhaseWork(second);  // one not run yet this frame
        // Its order would put it before everything left in the walk, yet it must wait for the next
        // frame.
        m_engine->AddPhaseWork(FramePhase::Tweens, "added", [&] { log.push_back("added"); }, -1);
      },
      -1);
  second = m_engine->AddPhaseWork(FramePhase::Tweens, "second", [&] { log.push_back("second"); });
  // The exception is logged as an error and must not stop the walk: "late", with the higher order
  // 5, still runs after it.
  m_engine->AddPhaseWork(FramePhase::Tweens, "throws", [] { throw std::runtime_error("tween failed"); });
  Step();
  EXPECT_EQ(log, (Log{"first", "third", "late"}));
  EXPECT_TRUE(m_console->Contains(LogLevel::Error, "tween failed"));
  log.clear();
  m_engine->RemovePhaseWork(third);
  Step();
  // "first" removed itself and "third" was removed between the frames, which leaves "added" and
  // "late" to write to the log.
  EXPECT_EQ(log, (Log{"added", "late"}));
}

namespace {

// Each records the per-frame callbacks it gets; how they are declared differs.
struct Calls {
  int update = 0, late = 0, fixed = 0;
};
class NoFrameCallbacks : public Behaviour {};
// The override is private, so finding it must not depend on being able to name the member from
// outside the class.
class PrivateUpdate : public Behaviour {
 public:
  Calls calls;

 private:
  void Update() override { ++calls.update; }
};
class ProtectedFixed : public Behaviour {
 public:
  Calls calls;

 protected:
  void FixedUpdate() override { ++calls.fixed; }
};
class LateOnly : public Behaviour {
 public:
  Calls calls;
  void LateUpdate() override { ++calls.late; }
};
// Overrides nothing itself; the override one level up still has to count.
class InheritsPrivateUpdate : public PrivateUpdate {};
class InheritsLate : public LateOnly {
 public:
  using Behaviour::Update;  // names the base's own: still not overridden
};

}  // namespace

TEST_F(FrameOrderTest, ABehaviourGetsThePerFrameCallbacksItsClassOverrides) {
  using B = Behaviour;
  EXPECT_EQ(B::FrameCallbacksOf<NoFrameCallbacks>(), 0);
  EXPECT_EQ(B::FrameCallbacksOf<PrivateUpdate>(), B::kUpdate);
  EXPECT_EQ(B::FrameCallbacksOf<ProtectedFixed>(), B::kFixedUpdate);
  EXPECT_EQ(B::FrameCallbacksOf<LateOnly>(), B::kLateUpdate);
  EXPECT_EQ(B::FrameCallbacksOf<InheritsPrivateUpdate>(), B::kUpdate);
  EXPECT_EQ(B::FrameCallbacksOf<InheritsLate>(), B::kLateUpdate);
  // Recorder also overrides Start and OnDestroy, but those are not per-frame callbacks and set no
  // bits.
  EXPECT_EQ(B::FrameCallbacksOf<Recorder>(), B::kUpdate | B::kLateUpdate);

  // Made by type, by the registry's type name, and made elsewhere and attached.
  RegisterComponent<InheritsPrivateUpdate>("InheritsPrivateUpdate");
  RegisterComponent<NoFrameCallbacks>("NoFrameCallbacks");
  GameObject* go = GameObject::Create("callbacks");
  auto* privateUpdate = go->AddComponent<PrivateUpdate>();
  // The registry knows the concrete class it creates, so the mask comes out exact even though the
  // component is attached through a general pointer.
  auto* inherited = static_cast<InheritsPrivateUpdate*>(
      go->AttachComponent(ComponentRegistry::Instance().Find("InheritsPrivateUpdate")->create()));
  auto* none = static_cast<Behaviour*>(go->AttachComponent(ComponentRegistry::Instance().Find("NoFrameCallbacks")->create()));
  auto* fixed = go->AddComponent<ProtectedFixed>();
  auto* late = go->AddComponent<InheritsLate>();
  auto* attached = static_cast<LateOnly*>(go->AttachComponent(std::make_unique<LateOnly>()));
  EXPECT_EQ(inherited->frameCallbacks(), B::kUpdate);
  EXPECT_EQ(none->frameCallbacks(), 0);
  EXPECT_EQ(late->frameCallbacks(), B::kLateUpdate);
  EXPECT_EQ(attached->frameCallbacks(), B::kEveryFrameCallback);  // not known: all run

  // A short fixed step, so that the frames below contain fixed updates. How many fall into one
  // frame may vary, hence the "at least" check on that count, while the per-frame counts are
  // exact.
  m_engine->clock().fixedDeltaTime = 0.01f;
  Step();
  Step();
  EXPECT_EQ(privateUpdate->calls.update, 2);
  EXPECT_EQ(inherited->calls.update, 2);
  EXPECT_GE(fixed->calls.fixed, 2);
  EXPECT_EQ(late->calls.late, 2);
  EXPECT_EQ(attached->calls.late, 2);
}

TEST_F(FrameOrderTest, AWalkSkippedForWantOfUsersRunsAgainOnceOneIsAdded) {
  m_engine->clock().fixedDeltaTime = 0.01f;
  GameObject* go = GameObject::Create("fixed");
  // Destroyed before it ever ran, once at once and once at the frame's end.
  Object::DestroyImmediate(go->AddComponent<ProtectedFixed>());
  // Destroyed at the frame's end, unlike the one above, so the two removals take different paths
  // before the first real user arrives.
  Object::Destroy(go->AddComponent<ProtectedFixed>());
  Step();
  auto* fixed = go->AddComponent<ProtectedFixed>();
  // A behaviour without any per-frame callback must not disturb the calls of the one beside it.
  go->AddComponent<NoFrameCallbacks>();
  Step();
  Step();
  EXPECT_GE(fixed->calls.fixed, 2);
  Object::DestroyImmediate(fixed);
  // The last user has just gone, so this repeats the change from none to one, now after fixed
  // updates have already run.
  auto* again = GameObject::Create("fixed again")->AddComponent<ProtectedFixed>();
  Step();
  Step();
  EXPECT_GE(again->calls.fixed, 2);
}
