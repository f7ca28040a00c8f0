/*
 * Checks the easing curves as plain functions, then tweens and sequences as TweenDriver runs them.
 * A tween is created through Tweens, set up by chained calls, and advanced by Step, where its
 * elapsed time becomes an eased value written to the target. Sequences hold other tweens on one
 * timeline and drive them from it. Killing, pausing and time scale act on live tweens from
 * outside, and the tests watch positions and callback logs to see which ends were run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public testsupport::EngineTest {
 protected:
  // Hides the engine's Object type for plain uses inside the fixture. Object::DestroyImmediate
  // still works in the tests, because a name before :: is looked up among types and namespaces and
  // skips functions.
  Transform* Object(const std::string& name = "t") { return GameObject::Create(name)->transform(); }
  // A quarter of a second is exact in binary, so sums of frames are exact too and many results can
  // be compared with EXPECT_EQ.
  void Frames(int n, float dt = 0.25f) { Step(n, dt); }
};

TEST(EaseTest, EasesMatchTheStandardEquations) {
  constexpr float kPi = 3.14159265f;
  struct Case {
    Ease ease;
    float x;
    float expected;
  };
  // Worked samples: OutQuad at 0.5 is 1 - 0.5² = 0.75, and InBounce at 0.5 is 1 - 0.765625 =
  // 0.234375. The expo and elastic rows at 0 and 1 pin the ends, which the bare formula would miss
  // slightly (2^-10 instead of 0). Unset and an unknown value both fall back to OutQuad.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::Linear, 1.2f, 1.2f},  // not clamped
      {Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)}, {Ease::OutSine, 0.5f, std::sin(kPi / 4)},
      {Ease::InOutSine, 0.25f, 0.5f * (1 - std::cos(kPi / 4))},
      {Ease::InQuad, 0.3f, 0.09f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InExpo, 0, 0},                {Ease::OutExpo, 1, 1},
      {Ease::InOutExpo, 0.25f, 0.5f * std::pow(2.0f, -5.0f)},
      {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)}, {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InElastic, 0.5f, -0.0528837f}, {Ease::OutElastic, 0.5f, 0.9783663f},
      {Ease::InOutElastic, 0.25f, 0.0257967f}, {Ease::OutElastic, 0, 0}, {Ease::OutElastic, 1, 1},
      {Ease::OutBounce, 0.2f, 0.3025f},    {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 1, 1},             {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::Unset, 0.5f, 0.75f},          {static_cast<Ease>(99), 0.5f, 0.75f},
      {Ease::INTERNAL_Zero, 0.3f, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.x), c.expected, 2e-6f) << static_cast<int>(c.ease) << " at " << c.x;
  // Overshoot and period are the caller's; flash eases blink that many times.
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::OutBack, 0.5f, 1, 0), 0.875f, 1e-6f);
  // The arguments after the time are duration, overshoot and period. With overshoot 0 the back
  // ease above is a plain cubic, 1 - 0.5³ = 0.875. For Flash the overshoot is the number of legs:
  // with two, the value peaks at 0.5 and is half way back down at 0.75.
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 0.5f, 1, 2, 0), 1, 1e-6f);
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 0.75f, 1, 2, 0), 0.5f, 1e-6f);
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::INTERNAL_Custom, 0.5f, 1, 0, 0, [](float t, float d, float, float) { return t / d / 2; }),
              0.25f, 1e-6f);
}

TEST_F(TweenTest, TransformTweensEaseToTheirEndAndCompleteOnce) {
  Transform* t = Object();
  int completed = 0;
  auto move = Tweens::LocalMove(t, {10, 0, 0}, 1);
  move->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Tweens::LocalScale(t, {3, 3, 3}, 1)->SetEase(Ease::Linear);
  Tweens::Yaw(t, 90, 1)->SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(t->localPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
  EXPECT_NEAR(t->localEulerAngles().y, 45, 1e-3f);
  // Goes to 1.25 seconds, past the end, to show that the value does not overshoot and the callback
  // does not run again.
  Frames(3);
  EXPECT_EQ(t->localPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(move->isActive());
  EXPECT_TRUE(move->isComplete());
  // World rotation to Euler angles, the shortest way.
  Transform* r = Object("r");
  r->SetEulerAngles({0, 350, 0});
  // From 350 to 10 is 20 degrees through zero, so half way is 0. Turning the long way round would
  // give 180.
  Tweens::Rotate(r, {0, 10, 0}, 1)->SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(r->eulerAngles().y, 0, 1e-3f);
  // World moves follow the parent's placement.
  Transform* child = GameObject::Create("c", r)->transform();
  r->SetPosition({100, 0, 0});
  // The parent is still turning about y during this move. The goal lies straight above it on that
  // axis, so the turn does not shift the child.
  Tweens::Move(child, {100, 50, 0}, 0.5f)->SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(child->position(), Vector3(100, 50, 0));
}

TEST_F(TweenTest, DelaysAndLoopsPlaceTheTimeline) {
  Transform* t = Object();
  int steps = 0;
  auto tw = Tweens::LocalMove(t, {4, 0, 0}, 0.5f);
  tw->SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  std::vector<float> xs;
  for (int i = 0; i < 9; ++i) {
    Frames(1);
    xs.push_back(t->localPosition().x);
  }
  // Two frames of delay, then three runs of two frames each: up to 4, back to 0, up to 4. The
  // eighth frame ends the last run and the ninth changes nothing.
  EXPECT_EQ(xs, (std::vector<float>{0, 0, 2, 4, 2, 0, 2, 4, 4}));
  // The step callback marks the passage from one run to the next, so three runs give two calls;
  // the end of the last run belongs to OnComplete.
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(tw->isComplete());
  // Endless loops run until killed; completing one ends its current run.
  auto endless = Tweens::LocalMove(t, {8, 0, 0}, 1);
  endless->SetEase(Ease::Linear).SetLoops(-1);
  // Nine frames are two and a quarter runs, well past where a single run would have finished.
  Frames(9);
  EXPECT_TRUE(endless->isActive());
  endless->Complete();
  EXPECT_EQ(t->localPosition(), Vector3(8, 0, 0));
}

TEST_F(TweenTest, KillingStopsTweensByTargetIdOrAllAndOnlyCompletingRunsTheirEnd) {
  Transform* a = Object("a");
  Transform* b = Object("b");
  std::vector<std::string> log;
  // Builds a callback that writes its label to the log. It holds the log by reference, so the log
  // must outlive the tweens that carry such callbacks.
  auto note = [&](const char* what) { return [&log, what] { log.push_back(what); }; };
  Tweens::LocalMove(a, {10, 0, 0}, 1)->SetEase(Ease::Linear).OnComplete(note("a done")).OnKill(note("a killed"));
  Tweens::LocalScale(a, {2, 2, 2}, 1)->OnComplete(note("a scaled"));
  Tweens::LocalMove(b, {10, 0, 0}, 1)->SetId(7).OnComplete(note("b done"));
  Frames(2);
  EXPECT_TRUE(Tweens::IsTweening(a));
  // Counts the move and the scale on a. Neither completes: a stays half way at 5, and the log
  // gains "a killed" but no "a done".
  EXPECT_EQ(Tweens::Kill(a->gameObject()), 2);  // the object's transform counts
  EXPECT_EQ(a->localPosition(), Vector3(5, 0, 0));
  // With the completing flag, b jumps to its end before being removed and its OnComplete runs.
  EXPECT_EQ(Tweens::KillById(7, true), 1);
  EXPECT_EQ(b->localPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"a killed", "b done"}));
  EXPECT_EQ(Tweens::KillById(7), 0);

  // KillAll takes the tweens still waiting out their delay too: they never start.
  bool started = false;
  Tweens::LocalMove(a, {-1, 0, 0}, 1)->SetDelay(5).OnStart([&] { started = true; });
  Tweens::DelayedCall(2, note("late"));
  // The delayed call is a tween as well, hence two.
  EXPECT_EQ(Tweens::KillAll(), 2);
  // Ten seconds, beyond both the delay of 5 and the call due at 2, so anything left alive would
  // have shown itself.
  Frames(40);
  EXPECT_FALSE(started);
  EXPECT_EQ(a->localPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(TweenDriver::Current().activeCount(), 0u);
}

TEST_F(TweenTest, TweensStopWithTheirTargetAndFollowTheClockAndPauseAll) {
  Transform* t = Object();
  bool completed = false;
  Tweens::LocalMove(t, {10, 0, 0}, 1)->OnComplete([&] { completed = true; });
  Object::DestroyImmediate(t->gameObject());
  Frames(8);
  EXPECT_FALSE(completed);
  EXPECT_EQ(TweenDriver::Current().activeCount(), 0u);

  Transform* u = Object("u");
  auto scaled = Tweens::LocalMove(u, {10, 0, 0}, 1);
  scaled->SetEase(Ease::Linear);
  float realX = 0;
  // SetUpdate(true) ties this tween to unscaled time, so it still moves when the time scale is 0
  // while the one on u stands still.
  Tweens::Value([&] { return realX; }, [&](const float& v) { realX = v; }, 1, 1)->SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0);
  Frames(1);
  EXPECT_EQ(u->localPosition().x, 0);
  EXPECT_FLOAT_EQ(realX, 0.25f);
  Time::SetTimeScale(1);
  Tweens::PauseAll();
  Frames(2);
  EXPECT_EQ(u->localPosition().x, 0);
  EXPECT_TRUE(scaled->isPaused());
  Tweens::PlayAll();
  // One frame after resuming the tween is at a quarter. Neither the frame at time scale 0 nor the
  // two paused frames were caught up.
  Frames(1);
  EXPECT_EQ(u->localPosition().x, 2.5f);
}

TEST_F(TweenTest, SequencesRunTheirStepsInTurnWithTheirCurves) {
  Transform* t = Object();
  std::vector<std::string> log;
  auto seq = Tweens::Sequence();
  seq->SetId(42);
  // The timeline: move and scale from 0 to 0.5, interval to 0.75, the "half" callback there, then
  // the second move to 1.75. Join starts beside the last appended step and adds no length when it
  // is no longer than that step.
  seq->Append(Tweens::LocalMove(t, {10, 0, 0}, 0.5f));
  seq->Join(Tweens::LocalScale(t, {2, 2, 2}, 0.5f));
  seq->AppendInterval(0.25f);
  seq->AppendCallback([&] { log.push_back("half"); });
  // Reads its start (10, 0, 0) when the timeline reaches it; a squared curve.
  auto second = Tweens::LocalMove(t, {10, 8, 0}, 1);
  second->SetEase([](float x) { return x * x; });
  seq->Append(second);
  // Placed at an absolute time, so it runs before "half" although it is added later.
  seq->InsertCallback(0.25f, [&] { log.push_back("quarter"); });
  seq->OnComplete([&] { log.push_back("done"); });
  for (auto& tw : {std::shared_ptr<Tween>(seq), std::shared_ptr<Tween>(second)}) EXPECT_TRUE(tw->isActive());
  EXPECT_FLOAT_EQ(seq->duration(), 1.75f);
  EXPECT_TRUE(second->isNested());

  Frames(1);  // 0.25
  EXPECT_EQ(log, (std::vector<std::string>{"quarter"}));
  EXPECT_EQ(t->localScale().x, 1.75f);  // out-quad at half way
  Frames(2);  // 0.75: the interval is over
  EXPECT_EQ(t->localPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(log.back(), "half");
  Frames(2);  // 1.25: half of the second step, eased x^2
  // Half way, x² gives 0.25 and 8 × 0.25 = 2. x stays at 10 because the start was read when the
  // step began; read at creation, it would have been 0.
  EXPECT_EQ(t->localPosition(), Vector3(10, 2, 0));
  Frames(2);  // 1.75
  EXPECT_EQ(t->localPosition(), Vector3(10, 8, 0));
  EXPECT_EQ(log.back(), "done");
  EXPECT_TRUE(second->isComplete());

  // Killed by id without completing: its end callback does not run and its
  // steps stop where they are.
  t->SetLocalPosition(Vector3::zero());
  auto again = Tweens::Sequence();
  // The id is used a second time. The first sequence has completed and is gone, so the kill below
  // finds exactly one.
  again->SetId(42).OnComplete([&] { log.push_back("again done"); });
  auto step = Tweens::LocalMove(t, {0, 0, 4}, 1);
  step->SetEase(Ease::Linear);
  again->Append(step).SetLoops(-1, LoopType::Yoyo);
  Frames(2);
  EXPECT_EQ(Tweens::KillById(42), 1);
  Frames(2);
  EXPECT_EQ(t->localPosition(), Vector3(0, 0, 2));
  // Killing the sequence also ends the step inside it, which would otherwise stay active with
  // nothing to drive it.
  EXPECT_FALSE(step->isActive());
  EXPECT_EQ(log.back(), "done");
}

TEST_F(TweenTest, LoopCountsAndLongFramesKeepEveryRun) {
  Transform* t = Object();
  // No loop count (0) is one run, not an endless one.
  auto once = Tweens::LocalMove(t, {4, 0, 0}, 0.5f);
  once->SetEase(Ease::Linear).SetLoops(0);
  EXPECT_FLOAT_EQ(once->fullDuration(), 0.5f);
  Frames(1);
  EXPECT_TRUE(once->isActive());
  EXPECT_EQ(t->localPosition().x, 2);
  Frames(1);
  EXPECT_TRUE(once->isComplete());
  EXPECT_EQ(t->localPosition().x, 4);

  // One frame covering three runs of five reports each of them.
  Transform* u = Object("u");
  int steps = 0;
  auto looped = Tweens::LocalMove(u, {1, 0, 0}, 0.25f);
  looped->SetEase(Ease::Linear).SetLoops(5).OnStepComplete([&] { ++steps; });
  // 0.8 / 0.25 = 3.2, so three runs end within this one frame and the fourth is under way. A check
  // made once per frame would report a single step.
  Frames(1, 0.8f);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(looped->completedLoops(), 3);
  EXPECT_TRUE(looped->isActive());
}

TEST_F(TweenTest, AJoinAfterAPrependedIntervalStartsBesideTheLastAppend) {
  Transform* a = Object("a");
  Transform* b = Object("b");
  auto seq = Tweens::Sequence();
  seq->Append(Tweens::LocalMove(a, {4, 0, 0}, 1));
  // Pushes the steps already added back by 0.5, so the append now runs from 0.5 to 1.5. The join
  // must use that shifted start; starting at 0, b would already have moved by the first check
  // below.
  seq->PrependInterval(0.5f);
  seq->Join(Tweens::LocalMove(b, {4, 0, 0}, 1));
  EXPECT_FLOAT_EQ(seq->duration(), 1.5f);
  Frames(2);  // 0.5: both wait out the interval
  EXPECT_EQ(a->localPosition().x, 0);
  EXPECT_EQ(b->localPosition().x, 0);
  Frames(2);  // 1.0: both half way (out-quad: 3 of 4)
  EXPECT_EQ(a->localPosition().x, 3);
  EXPECT_EQ(b->localPosition().x, 3);
  Frames(2);
  EXPECT_EQ(b->localPosition(), Vector3(4, 0, 0));
}

}  // namespace
