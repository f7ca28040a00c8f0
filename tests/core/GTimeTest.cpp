/*
 * Covers the game's time scale and the timers that depend on it. Scale requests are opened and
 * ended through GTime, and the slowest open one sets the engine's scale; GTimer and
 * GTimeDelayEvent then count scaled time and stand still at scale 0. TickTimer is apart from this,
 * as it is fed milliseconds by hand. Most tests step whole frames of a round length, so the
 * expected times can be added up directly.
 */
#include "core/GTime.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/GTimeChecker.h"
#include "core/GTimeDelayEvent.h"
#include "core/GTimer.h"
#include "core/TickTimer.h"
#include "core/Time.h"
#include "support/EngineTest.h"

namespace {

class GTimeTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
  }
  GTime* time() { return GTime::Get(); }
};

// Ending a request falls back to the slowest one left, and to 1 when none remains. Ending the same
// request again only logs a warning and leaves the scale alone.
TEST_F(GTimeTest, SlowestOpenRequestWinsAndEndingAllRestoresNormalSpeed) {
  auto half = time()->StartTimeScale(0.5f);
  auto fifth = time()->StartTimeScale(0.2f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  time()->EndTimeScale(fifth);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  time()->EndTimeScale(half);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(time()->GetCurrentTimeScale(), nullptr);

  time()->EndTimeScale(half);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "m_TimeScaleList find fail!"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The 4 s are real time: seven frames of 0.5 s make 3.5 s and the eighth ends the request. Counted
// in scaled time, at 0.1 s a frame, it would take forty frames.
TEST_F(GTimeTest, TimedRequestEndsAfterItsUnscaledDurationInForce) {
  time()->AddTimeScale(0.2f, 4.0f);
  Step(7, 0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(time()->GetRequestCount(), 0u);
}

// The ten seconds under the stop are not charged to the timed request. It still has its full 4 s
// when the stop ends, and so lasts eight more frames.
TEST_F(GTimeTest, TimedRequestDoesNotAgeWhileASlowerUntimedOneIsInForce) {
  auto stop = time()->StartTimeScale(0.0f);
  time()->AddTimeScale(0.2f, 4.0f);
  Step(20, 0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  time()->EndTimeScale(stop);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  Step(7, 0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GTimeTest, GameTimeAccumulatesScaledFrameTimeAndAveragesTheFrameTimes) {
  time();
  Step(4, 0.25f);
  EXPECT_FLOAT_EQ(time()->GetNowTime(), 1.0f);
  EXPECT_NEAR(time()->GetAverageDeltaTime(), 0.25f, 1e-4);
  // At half speed two frames of 0.25 s add 0.25 s to the game time, taking it from 1 to 1.25.
  time()->StartTimeScale(0.5f);
  Step(2, 0.25f);
  EXPECT_FLOAT_EQ(time()->GetNowTime(), 1.25f);
}

TEST_F(GTimeTest, TimerFinishesOnScaledGameTimeAndFreezesAtTimeScaleZero) {
  Step();
  GTimer timer;
  EXPECT_FALSE(timer.IsFinish());  // not started
  // The second argument puts the start moment 1 s ahead, so the timer of 3 s finishes 4 s from
  // now. After two seconds one has counted, leaving 2.
  timer.Start(3.0f, 1.0f);
  Step(2, 1.0f);
  EXPECT_FLOAT_EQ(timer.CalcLeftTime(), 2.0f);  // 1 s after the start moment
  Step(1, 1.0f);
  EXPECT_FALSE(timer.IsFinish());
  Step(1, 1.0f);
  EXPECT_TRUE(timer.IsFinish());
  EXPECT_FLOAT_EQ(timer.GetOverTime(), 0.0f);
  Step(1, 1.0f);
  EXPECT_TRUE(timer.IsFinish());  // stays finished
  EXPECT_FLOAT_EQ(timer.GetOverTime(), 1.0f);
  EXPECT_FLOAT_EQ(timer.CalcLeftTime(), -1.0f);

  timer.ReStart();
  auto stop = time()->StartTimeScale(0.0f);
  Step(1, 1.0f);  // the request applies from this frame on
  Step(10, 1.0f);
  EXPECT_FALSE(timer.IsFinish());
  time()->EndTimeScale(stop);
  Step(4, 1.0f);
  EXPECT_TRUE(timer.IsFinish());
}

// The time left is corrected only on resuming, by moving the start by the length of the pause. The
// second timer has 1 s behind it, pauses for 3 s and so has 2 - (4 - 3) = 1 s left. If the
// repeated pause were not ignored, it would count from there and the 3 s would be lost.
TEST_F(GTimeTest, PausedTimerMovesItsStartWhenResumedButDoesNotHoldBackIsFinish) {
  Step();
  GTimer timer;
  timer.Start(2.0f);
  timer.Pause(true);
  Step(3, 1.0f);
  EXPECT_TRUE(timer.IsFinish());  // the pause has not ended yet

  GTimer other;
  other.Start(2.0f);
  Step(1, 1.0f);
  other.Pause(true);
  Step(3, 1.0f);
  other.Pause(true);  // ignored: already paused
  other.Pause(false);
  EXPECT_FLOAT_EQ(other.CalcLeftTime(), 1.0f);
  EXPECT_FALSE(other.IsFinish());
}

// The event is stopped after its callback returns, which also cancels a start made inside it. The
// four further frames make 2 s, longer than the inner delay, and the count stays at 1 instead of
// reaching 101.
TEST_F(GTimeTest, DelayEventRunsOnceOnScaledTimeAndARestartFromItsCallbackEndsStopped) {
  Step();
  GTimeDelayEvent delay;
  int runs = 0;
  delay.Start(1.0f, [&] {
    ++runs;
    delay.Start(1.0f, [&] { runs += 100; });
  });
  auto stop = time()->StartTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) {
    Step(1, 0.5f);
    delay.Update();
  }
  EXPECT_EQ(runs, 0);
  time()->EndTimeScale(stop);
  for (int i = 0; i < 2; ++i) {
    Step(1, 0.5f);
    delay.Update();
  }
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(delay.IsStart());
  for (int i = 0; i < 4; ++i) {
    Step(1, 0.5f);
    delay.Update();
  }
  EXPECT_EQ(runs, 1);
}

TEST_F(GTimeTest, TickTimerHonoursDelayIntervalAndCallbacksThatStopIt) {
  struct Case {
    int delay, interval;
    std::vector<int> updates;
    int fires;
    int counter;  // after the updates; -1 stopped
  } cases[] = {
      {100, 0, {60, 60}, 1, -1},   // one-shot after the delay
      {0, 50, {120}, 1, 70},       // the overshoot carries over
      {0, 50, {30, 30, 50}, 2, 10},
      {20, 50, {30, 50}, 2, 0},    // delay ends: fires and starts counting
      {0, 0, {5, 5, 5}, 3, 15},    // interval 0: every update
  };
  // An update fires at most once: 120 ms at an interval of 50 leaves 70 on the counter. With 30,
  // 30 and 50 the counter goes 30, 60 less 50 is 10, then 60 less 50 is 10 again. The end of a
  // delay does not carry over, so 30 ms against a delay of 20 fires and counts from 0.
  for (const Case& c : cases) {
    int fires = 0;
    TickTimer timer(c.delay, c.interval, [&] { ++fires; });
    EXPECT_FALSE(timer.IsRunning());
    timer.Update(1000);
    EXPECT_EQ(fires, 0);  // not started by the constructor
    timer.Start();
    for (int dt : c.updates) timer.Update(dt);
    EXPECT_EQ(fires, c.fires) << c.delay << "/" << c.interval;
    EXPECT_EQ(timer.MillisSinceLastTick(), c.counter) << c.delay << "/" << c.interval;
  }

  // The callback is set after construction because it refers to the timer itself. A stop from
  // inside it has to hold: the update must not write the remaining 10 ms back and revive the
  // timer.
  TickTimer stopping;
  stopping.Action = [&] { stopping.Stop(); };
  stopping.Start(0, 50);
  stopping.Update(60);
  EXPECT_FALSE(stopping.IsRunning());
  stopping.Update(60);
  EXPECT_FALSE(stopping.IsRunning());

  int restarts = 0;
  TickTimer restarting;
  restarting.Action = [&] {
    ++restarts;
    restarting.Start(0, 50);
  };
  restarting.Start(0, 50);
  restarting.Update(60);
  EXPECT_TRUE(restarting.IsRunning());
  // The restart's zero stands, not the 10 ms left over from 60 - 50.
  EXPECT_EQ(restarting.MillisSinceLastTick(), 0);
  restarting.Dispose();
  restarting.Start(0, 50);
  restarting.Update(60);  // no callback left
  EXPECT_EQ(restarts, 1);
}

TEST_F(GTimeTest, TimeCheckerLogsItsNameAndMillisecondsUnderTask) {
  GTimeChecker checker("load");
  checker.Finish();
  // Only the fixed beginning is compared, since the measured milliseconds differ from run to run.
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Info, "[Task] GTimeChecker load - "));
}

}  // namespace
