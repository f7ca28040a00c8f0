/*
 * Checks when the scheduler runs its subscribers, against a device clock that the test controls.
 * Initialize stands for the login reply: it fixes the offset between server and device clock and
 * lets the 1, 15 and 60 second buckets run. A coarser bucket hands its keys down to a finer list,
 * whose pass then fires them, while subscriptions by seconds sit in a list of their own and count
 * real time from the start. Tests step the engine in chosen frame lengths and compare firing
 * times, list contents and what stopping a key returns.
 */
#include "core/GTimeScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/GTime.h"
#include "core/Time.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// A device clock that shows `base` at the engine's start and then runs with
// the engine's real time.
class GTimeSchedulerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    SetDeviceLocalTime(DateTime(2024, 5, 17, 9, 58, 30));
  }
  // The source installed by the fixture reads the engine's time, so it is removed before the
  // engine is torn down.
  void TearDown() override {
    engine::DeviceClock::Reset();
    EngineTest::TearDown();
  }
  // The time already run is taken off the base, so the clock shows exactly the given time at the
  // moment of the call. Called 5 s after the start with 09:58:30, the base is 00:58:25 UTC; adding
  // the 5 s and the nine-hour offset gives 09:58:30 again. That allows a test to move the clock in
  // the middle of a run.
  void SetDeviceLocalTime(DateTime local) {
    const TimeSpan offset(9, 0, 0);
    const DateTime utcBase = local - offset - TimeSpan::FromSeconds(Time::realtimeSinceStartup());
    engine::DeviceClock::SetSource(
        [utcBase] { return utcBase + TimeSpan::FromSeconds(engine::Time::realtimeSinceStartupAsDouble()); }, offset);
  }
  GTimeScheduler* scheduler() { return GTimeScheduler::Get(); }

  // Steps `seconds` in frames of `dt` and returns the real times (since the
  // call) at which `fires` grew.
  std::vector<float> RunAndRecord(const int& fires, float seconds, float dt = 0.25f) {
    std::vector<float> at;
    const float start = Time::realtimeSinceStartup();
    int seen = fires;
    // Rounded rather than cut off, since a quotient just below a whole number would lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) {
      Step(1, dt);
      // Adds one entry per call, so two calls within a frame appear as two equal times.
      for (; seen < fires; ++seen) at.push_back(Time::realtimeSinceStartup() - start);
    }
    return at;
  }
};

// The device shows 09:58:30 when the server says 10:00:00, which fixes the offset at 1 min 30 s.
// Moving the device clock later does not change that offset: 22:58:30 becomes 23:00:00.
TEST_F(GTimeSchedulerTest, ServerClockRunsAtTheOffsetFixedByTheLoginReply) {
  EXPECT_EQ(scheduler()->Now().Hour(), 9);  // no offset before the login
  scheduler()->Initialize(DateTime(2024, 5, 17, 10, 0, 0));
  EXPECT_EQ(scheduler()->GetDisparity(), TimeSpan(0, 1, 30));
  EXPECT_EQ(scheduler()->GetNowDay(), 17);
  Step(1, 1.0f);
  EXPECT_EQ(scheduler()->Now(), DateTime(2024, 5, 17, 10, 0, 1));
  EXPECT_EQ(scheduler()->Today(), DateTime(2024, 5, 17));

  SetDeviceLocalTime(DateTime(2024, 5, 17, 22, 58, 30));
  EXPECT_EQ(scheduler()->Now(), DateTime(2024, 5, 17, 23, 0, 0));
  EXPECT_EQ(scheduler()->UntilMidnight(), TimeSpan(0, 59, 59));  // to 23:59:59
}

TEST_F(GTimeSchedulerTest, BucketsFireAtTheirHandDownPhases) {
  struct Case {
    GTimeScheduler::eType type;
    float seconds;
    std::vector<float> expected;
  } cases[] = {
      {GTimeScheduler::eType::_1Sec, 8.0f, {2, 4, 6, 8}},  // every second 1-s pass
      {GTimeScheduler::eType::_15Sec, 46.0f, {15, 30, 45}},  // with the 1-s pass of the same frame
      {GTimeScheduler::eType::_60Sec, 125.0f, {60, 120}},
  };
  // Initializing again starts the passes afresh, so the expected times of every case count from
  // here and not from the previous case.
  for (const Case& c : cases) {
    scheduler()->Initialize(DateTime(2024, 5, 17, 10, 0, 0));
    int fires = 0;
    const int key = scheduler()->SubscribeByType([&] { ++fires; }, c.type, true);
    std::vector<float> at = RunAndRecord(fires, c.seconds);
    ASSERT_EQ(at.size(), c.expected.size()) << ToString(c.type);
    // The tolerance is a little more than one frame of 0.25 s.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.expected[i], 0.3f) << ToString(c.type) << " #" << i;
    EXPECT_TRUE(scheduler()->StopSubscribe(key));
  }
}

// The frame ends fall at 14.5, 16, 17 and 18.5 s and then every half second up to 125 s. The
// 15-second pass due at 15 s therefore comes at 16 s and keeps that phase. A key handed down by
// the 60-second pass at 60 s waits in the 15-second list until 61 s, and one handed down at 31 s
// waits in the 1-second list until 31.5 s.
TEST_F(GTimeSchedulerTest, ACoarseBucketHandsItsLoopDownAtItsPassAndTheFinerPassFiresIt) {
  // Two long frames put the passes of the three buckets into different frames:
  // 1-s passes at x.5 from 18.5 s on, 15-s passes at 16, 31, 46, ... s, 60-s
  // passes at 60 and 120 s.
  const std::vector<std::pair<int, double>> frames = {{29, 0.5}, {1, 1.5}, {2, 0.5}, {1, 1.5}, {213, 0.5}};
  struct Case {
    GTimeScheduler::eType type;
    GTimeScheduler::eType finer;
    std::vector<double> handedDown;  // when the key is left in the finer list after a frame
    std::vector<double> fired;
  };
  const Case cases[] = {
      {GTimeScheduler::eType::_60Sec, GTimeScheduler::eType::_15Sec, {60, 120}, {61, 121}},
      {GTimeScheduler::eType::_15Sec, GTimeScheduler::eType::_1Sec, {31, 46, 61, 76, 91, 106, 121},
       {16, 31.5, 46.5, 61.5, 76.5, 91.5, 106.5, 121.5}},  // at 16 s both passes fall in one frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.type));
    scheduler()->Initialize(DateTime(2024, 5, 17, 10, 0, 0));
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    std::vector<double> fired, handedDown;
    const int key = scheduler()->SubscribeByType(
        [&] { fired.push_back(engine::Time::realtimeSinceStartupAsDouble() - start); }, c.type, true);
    bool inFiner = false;
    for (const auto& [count, dt] : frames)
      for (int i = 0; i < count; ++i) {
        Step(1, static_cast<float>(dt));
        const auto& finer = scheduler()->GetList(c.finer);
        const bool now = std::find(finer.begin(), finer.end(), key) != finer.end();
        // Only the frame in which the key appears is recorded, since it can stay in the finer list
        // for several frames.
        if (now && !inFiner) handedDown.push_back(engine::Time::realtimeSinceStartupAsDouble() - start);
        inFiner = now;
      }
    // Halves add up exactly in binary, so these times can be compared without a tolerance.
    EXPECT_EQ(handedDown, c.handedDown);
    EXPECT_EQ(fired, c.fired);
    EXPECT_TRUE(scheduler()->StopSubscribe(key));
  }
}

// After firing, the key is in none of the bucket lists but still counts as subscribed. Its owner
// has to stop it to release it, which succeeds once; a second stop, or a key that was never given
// out, returns false.
TEST_F(GTimeSchedulerTest, OneShotBucketFiresOnceAndStaysKnownUntilStopped) {
  scheduler()->Initialize(DateTime(2024, 5, 17, 10, 0, 0));
  int fires = 0;
  const int key = scheduler()->SubscribeByType([&] { ++fires; }, GTimeScheduler::eType::_15Sec, false);
  RunAndRecord(fires, 60.0f);
  EXPECT_EQ(fires, 1);
  for (auto t : {GTimeScheduler::eType::_60Sec, GTimeScheduler::eType::_15Sec, GTimeScheduler::eType::_1Sec})
    EXPECT_TRUE(scheduler()->GetList(t).empty());
  EXPECT_TRUE(scheduler()->IsSubscribed(key));
  EXPECT_TRUE(scheduler()->StopSubscribe(key));
  EXPECT_FALSE(scheduler()->StopSubscribe(key));
  EXPECT_FALSE(scheduler()->StopSubscribe(999));
}

// Initialize is not called here, so the bucket stays silent. An interval has to be exceeded, not
// just reached: with half-second frames, 10 s fires at 10.5 s. The loop then counts from zero
// again without carrying the extra half second, which gives 21 and 31.5 s.
TEST_F(GTimeSchedulerTest, BucketsWaitForTheLoginWhileBySecondsRunsFromTheStartOnRealTime) {
  int bucket = 0, once = 0, loop = 0;
  scheduler()->SubscribeByType([&] { ++bucket; }, GTimeScheduler::eType::_1Sec, true);
  Step(1, 0.5f);
  const int onceKey = scheduler()->SubscribeBySec([&] { ++once; }, 30.0f, false);
  scheduler()->SubscribeBySec([&] { ++loop; }, 10.0f, true);
  // A stopped game does not stop the scheduler.
  GTime::Get()->StartTimeScale(0.0f);
  std::vector<float> onceAt = RunAndRecord(once, 40.0f, 0.5f);
  EXPECT_EQ(bucket, 0);
  ASSERT_EQ(onceAt.size(), 1u);
  EXPECT_FLOAT_EQ(onceAt[0], 30.5f);  // the first frame with more than 30 s counted
  EXPECT_EQ(loop, 3);                 // at 10.5, 21 and 31.5 s
  // The list holds just the loop; the one-shot has left it, though its key can still be stopped.
  EXPECT_TRUE(scheduler()->GetList(GTimeScheduler::eType::None).size() == 1u);
  EXPECT_TRUE(scheduler()->StopSubscribe(onceKey));
}

TEST_F(GTimeSchedulerTest, CallbacksMayStopAndAddSubscriptionsOfTheListBeingPassed) {
  std::vector<char> fired;
  // Captured by reference because the first callback needs a key that is handed out only after
  // that callback has been subscribed.
  int b = 0;
  scheduler()->SubscribeBySec(
      [&] {
        fired.push_back('a');
        scheduler()->StopSubscribe(b);
        scheduler()->SubscribeBySec([&] { fired.push_back('d'); }, 0.0f, false);
      },
      1.0f, false);
  b = scheduler()->SubscribeBySec([&] { fired.push_back('b'); }, 1.0f, false);
  scheduler()->SubscribeBySec([&] { fired.push_back('c'); }, 1.0f, false);
  Step(1, 0.0f);
  Step(1, 1.5f);
  // b was stopped before its turn, c is not skipped, d joins the same pass.
  EXPECT_EQ(fired, (std::vector<char>{'a', 'c', 'd'}));
  EXPECT_TRUE(scheduler()->GetList(GTimeScheduler::eType::None).empty());
  EXPECT_FALSE(m_console->Contains("UpdatebySec Callback failed"));
}

// Removing an entry at or before the current position moves the later ones down by one. If b, at
// position 1, removes a, then c takes position 1, and a pass that simply went on to position 2
// would miss it. Stopping returns true even for a one-shot that has already fired, because its key
// is still known.
TEST_F(GTimeSchedulerTest, ACallbackStoppingItsOwnOrAnEarlierSubscriptionSkipsNothingInThePass) {
  struct Case {
    const char* name;
    bool loop;
    int stopAt;  // the position, in the list, of the subscription b's callback stops
  };
  const Case cases[] = {
      {"one-shot stops itself", false, 1},
      {"loop stops itself", true, 1},
      {"one-shot stops an earlier one", false, 0},
      {"loop stops an earlier one", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<char> fired;
    int keys[4] = {};
    auto subscribe = [&](char name, std::function<void()> extra) {
      // The name and the extra function are copied, as they are gone when subscribe returns; the
      // list of calls is a local of the loop body and is referenced.
      return scheduler()->SubscribeBySec(
          [&fired, name, extra] {
            fired.push_back(name);
            if (extra) extra();
          },
          1.0f, c.loop);
    };
    keys[0] = subscribe('a', nullptr);
    std::vector<bool> stopped;
    keys[1] = subscribe('b', [&, stop = c.stopAt] { stopped.push_back(scheduler()->StopSubscribe(keys[stop])); });
    keys[2] = subscribe('c', nullptr);
    keys[3] = subscribe('d', nullptr);
    Step(1, 0.0f);
    Step(1, 1.5f);
    EXPECT_EQ(fired, (std::vector<char>{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(stopped, std::vector<bool>{true});
    const std::vector<int>& left = scheduler()->GetList(GTimeScheduler::eType::None);
    if (c.loop) {
      std::vector<int> expected;
      for (int i = 0; i < 4; ++i)
        if (i != c.stopAt) expected.push_back(keys[i]);
      EXPECT_EQ(left, expected);
      // The next pass runs every loop still subscribed.
      fired.clear();
      Step(1, 1.5f);
      std::vector<char> again;
      for (int i = 0; i < 4; ++i)
        if (i != c.stopAt) again.push_back(static_cast<char>('a' + i));
      EXPECT_EQ(fired, again);
    } else {
      EXPECT_TRUE(left.empty());
    }
    // The callbacks refer to locals of this iteration, so no subscription may survive it. For the
    // key that b has already stopped this returns false, which does not matter here.
    for (int key : keys) scheduler()->StopSubscribe(key);
    EXPECT_FALSE(m_console->Contains("UpdatebySec Callback failed"));
  }
}

// The attendance update sets off the callbacks, not the scheduler's clock. Subscribing the same
// action twice makes it run twice per update, and it takes two stops to remove it.
TEST_F(GTimeSchedulerTest, DayChangeCallbacksGoToThePlayerStoresChain) {
  GUserDataMgr* store = GUserDataMgr::Get();
  ASSERT_NE(store, nullptr);
  int runs = 0;
  engine::Action cb = [&] { ++runs; };
  scheduler()->SubscribeMidNight(cb);
  scheduler()->SubscribeMidNight(cb);
  store->UpdateAttendance(std::make_shared<NDAttend>());
  EXPECT_EQ(runs, 2);
  scheduler()->StopSubscribeMidNight(cb);
  scheduler()->StopSubscribeMidNight(cb);
  store->UpdateAttendance(std::make_shared<NDAttend>());
  EXPECT_EQ(runs, 2);
}

}  // namespace
