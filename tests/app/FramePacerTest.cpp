// The frame loop's clock (app/FramePacer.h) on moments the test hands it: the
// uneven lengths a seed draws, and the fast pace's wall time while an answer
// is near its time-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/FramePacer.h"

namespace {

using Clock = FramePacer::Clock;
using Pace = FramePacer::Pace;
constexpr double kFrame = 1.0 / 30.0;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
Clock::duration Wall(double s) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

std::vector<float> Lengths(std::optional<uint32_t> seed, int frames) {
  FramePacer pacer(Pace::Fast, kFrame, seed, Clock::time_point{});
  std::vector<float> out;
  Clock::time_point now{};
  for (int i = 0; i < frames; ++i) {
    out.push_back(pacer.Begin(now));
    now = pacer.End(now, false);
  }
  return out;
}

TEST(FramePacerTest, ASeedDrawsTheSameUnevenLengthsAroundTheFrameTimeAndNoSeedKeepsThemEven) {
  const std::vector<float> drawn = Lengths(7u, 3000);
  EXPECT_EQ(drawn, Lengths(7u, 3000));
  EXPECT_NE(drawn, Lengths(8u, 3000));
  double sum = 0;
  for (float l : drawn) {
    EXPECT_GE(l, kFrame * 0.5 - 1e-6);
    EXPECT_LE(l, kFrame * 1.5 + 1e-6);
    sum += l;
  }
  EXPECT_NEAR(sum / drawn.size(), kFrame, kFrame * 0.03);  // the game's pace stays the frame rate's
  const auto [shortest, longest] = std::minmax_element(drawn.begin(), drawn.end());
  EXPECT_LT(*shortest, kFrame * 0.55);
  EXPECT_GT(*longest, kFrame * 1.45);
  for (float l : Lengths(std::nullopt, 50)) EXPECT_FLOAT_EQ(l, static_cast<float>(kFrame));
  // The wall clock makes the lengths of real time, seed or not.
  FramePacer real(Pace::RealTime, kFrame, 7u, Clock::time_point{});
  real.Begin(Clock::time_point{});
  EXPECT_FLOAT_EQ(real.Begin(Clock::time_point{} + Wall(0.05)), 0.05f);
}

// A request sent at game time `sentAt` whose answer comes `late` seconds of
// wall time after it went out, on a machine that runs a frame in no time: the
// game time at which the answer comes (or the time-out, when it comes first),
// and the wall time the whole run took.
struct Outcome {
  bool answered = false;
  double gameWait = 0;  // from the send to the answer or the time-out
  double wall = 0;      // of the whole run
};
Outcome Play(double sentAt, double late, double timeOut, double runFor, std::optional<uint32_t> seed = {}) {
  const Clock::time_point began{};
  FramePacer pacer(Pace::Fast, kFrame, seed, began);
  Clock::time_point now = began;
  std::optional<Clock::time_point> sentWall;
  Outcome out;
  bool owed = false;
  while (pacer.GameTime() < runFor) {
    pacer.Begin(now);
    const double game = pacer.GameTime();
    if (!sentWall && game >= sentAt) {
      sentWall = now;
      owed = true;
    }
    if (owed && now - *sentWall >= Wall(late)) {
      owed = false;
      out.answered = true;
      out.gameWait = game - sentAt;
    } else if (owed && game - sentAt >= timeOut) {
      owed = false;
      out.gameWait = game - sentAt;
    }
    now = pacer.End(now, owed && FramePacer::AnswerDue(game - sentAt, timeOut));
  }
  out.wall = Seconds(now - began);
  return out;
}

TEST(FramePacerTest, AnAnswerLateOnTheWallClockComesBeforeItsTimeOutAndCostsAtMostTheLastPartOfItsWait) {
  const double fast = 60.0 / FramePacer::kFastForward;  // a minute of game time, fast
  // Nothing owed: the game runs kFastForward times ahead of the wall clock.
  EXPECT_NEAR(Play(1000, 0, 1.0, 60).wall, fast, 0.01);
  // At 20 times, a time-out of one game second is 50 ms of wall time: an
  // answer 300 ms late would be taken for lost. The last 0.75 s of the wait
  // run at the wall clock's pace, and the answer comes in time.
  for (const std::optional<uint32_t> seed : {std::optional<uint32_t>{}, std::optional<uint32_t>{7u}}) {
    const Outcome late = Play(10, 0.3, 1.0, 60, seed);
    EXPECT_TRUE(late.answered);
    EXPECT_LT(late.gameWait, 1.0);
    // It cost the wall time it waited, no more: no burst of frames follows,
    // nor a wait for the fast pace's clock to catch up.
    EXPECT_NEAR(late.wall, fast + 0.3, 0.05);
  }
  // A lost one costs at most the last 0.75 s of its wait.
  const Outcome lost = Play(10, 1e9, 1.0, 60);
  EXPECT_FALSE(lost.answered);
  EXPECT_NEAR(lost.gameWait, 1.0, kFrame * 1.5);
  EXPECT_LE(lost.wall, fast + FramePacer::kAnswerWallSeconds + kFrame);
  EXPECT_GT(lost.wall, fast + FramePacer::kAnswerWallSeconds - 0.1);
  // An answer that comes in time costs nothing; one later than the whole
  // wait still comes too late.
  EXPECT_NEAR(Play(10, 0.005, 1.0, 60).wall, fast, 0.01);
  const Outcome tooLate = Play(10, 3.0, 1.0, 60);
  EXPECT_FALSE(tooLate.answered);
  // Under a longer time-out the same answer comes while the wait still runs
  // fast: 0.3 s of wall time are 6 s of game time, and cost nothing.
  const Outcome longWait = Play(10, 0.3, 30.0, 60);
  EXPECT_TRUE(longWait.answered);
  EXPECT_NEAR(longWait.gameWait, 0.3 * FramePacer::kFastForward, 0.1);
  EXPECT_NEAR(longWait.wall, fast, 0.01);
}

TEST(FramePacerTest, RealTimeFramesLastTheFrameTimeAndAPlainRunDoesNotWait) {
  const Clock::time_point t0{};
  FramePacer real(Pace::RealTime, kFrame, std::nullopt, t0);
  real.Begin(t0 + Wall(1.0));
  EXPECT_EQ(real.End(t0 + Wall(1.001), true), t0 + Wall(1.0) + Wall(kFrame));
  FramePacer plain(Pace::Plain, kFrame, std::nullopt, t0);
  plain.Begin(t0);
  EXPECT_EQ(plain.End(t0 + Wall(0.002), true), t0 + Wall(0.002));
}

}  // namespace
