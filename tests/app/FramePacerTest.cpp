// The frame loop's clock (app/FramePacer.h) on moments the test hands it: the
// uneven lengths a seed draws, and the fast pace's wall time while an answer
// is owed.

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
// the wall time the whole run took, and the wall time the frame after the
// answer was given.
struct Outcome {
  bool answered = false;
  double gameWait = 0;   // from the send to the answer or the time-out
  double wall = 0;       // of the whole run
  double afterWall = 0;  // of the first frame after the answer or the time-out
};
Outcome Play(double sentAt, double late, double timeOut, double runFor, std::optional<uint32_t> seed = {}) {
  const Clock::time_point began{};
  FramePacer pacer(Pace::Fast, kFrame, seed, began);
  Clock::time_point now = began;
  std::optional<Clock::time_point> sentWall;
  Outcome out;
  bool owed = false, ended = false, measured = false;
  while (pacer.GameTime() < runFor) {
    const double length = pacer.Begin(now);
    const double game = pacer.GameTime();
    if (!sentWall && game >= sentAt) {
      sentWall = now;
      owed = true;
    }
    if (owed && now - *sentWall >= Wall(late)) {
      owed = false;
      ended = true;
      out.answered = true;
      out.gameWait = game - sentAt;
    } else if (owed && game - sentAt >= timeOut) {
      owed = false;
      ended = true;
      out.gameWait = game - sentAt;
    }
    const Clock::time_point next = pacer.End(now, owed);
    if (ended && !measured && !owed) {
      measured = true;
      out.afterWall = Seconds(next - now);
      EXPECT_NEAR(out.afterWall, length / FramePacer::kFastForward, 1e-6) << "back at the fast share";
    }
    now = next;
  }
  out.wall = Seconds(now - began);
  return out;
}

TEST(FramePacerTest, WhileAnAnswerIsOwedTheGameClockRunsNoFasterThanTheWallClock) {
  const double fast = 60.0 / FramePacer::kFastForward;  // a minute of game time, fast
  // Nothing owed: the game runs kFastForward times ahead of the wall clock.
  EXPECT_NEAR(Play(1000, 0, 1.0, 60).wall, fast, 0.01);
  for (const std::optional<uint32_t> seed : {std::optional<uint32_t>{}, std::optional<uint32_t>{7u}}) {
    // A game-time timer that starts as the request goes out has run no more
    // than the answer's wall time plus one frame when the answer comes: a
    // 10 s timer of the game does not give up on an answer 0.5 s late.
    const Outcome late = Play(10, 0.5, 30.0, 60, seed);
    EXPECT_TRUE(late.answered);
    EXPECT_LE(late.gameWait, 0.5 + kFrame * 1.5 + 1e-6);
    EXPECT_GE(late.gameWait, 0.5 - 1e-6);
    // It cost the wall time it waited, no more: no burst of frames follows,
    // nor a wait for the fast pace's clock to catch up.
    EXPECT_NEAR(late.wall, fast + 0.5, 0.05);
  }
  // A lost answer costs its whole time-out in wall time.
  const Outcome lost = Play(10, 1e9, 1.0, 60);
  EXPECT_FALSE(lost.answered);
  EXPECT_NEAR(lost.gameWait, 1.0, kFrame * 1.5);
  EXPECT_NEAR(lost.wall, fast + 1.0, kFrame * 1.5);
  // An answer that comes in no time costs a frame's length at most.
  EXPECT_LE(Play(10, 0, 1.0, 60).wall, fast + kFrame + 1e-6);
}

TEST(FramePacerTest, AFrameOwedAnAnswerLastsItsLengthAndTheFirstAfterTheAnswerIsBackAtTheFastShare) {
  const Clock::time_point t0{};
  for (const std::optional<uint32_t> seed : {std::optional<uint32_t>{}, std::optional<uint32_t>{11u}}) {
    FramePacer pacer(Pace::Fast, kFrame, seed, t0);
    Clock::time_point now = t0;
    for (int i = 0; i < 10; ++i) now = (pacer.Begin(now), pacer.End(now, false));
    for (int i = 0; i < 5; ++i) {
      const double length = pacer.Begin(now);
      const Clock::time_point next = pacer.End(now, true);
      EXPECT_NEAR(Seconds(next - now), length, 1e-6) << "owed: its own length of wall time";
      now = next;
    }
    for (int i = 0; i < 5; ++i) {
      const double length = pacer.Begin(now);
      const Clock::time_point next = pacer.End(now, false);
      EXPECT_NEAR(Seconds(next - now), length / FramePacer::kFastForward, 1e-6) << "answered: the fast share";
      now = next;
    }
  }
}

TEST(FramePacerTest, AFrameThatOutlastsItsLengthWhileOwedAnAnswerIsFollowedByNoBurst) {
  const Clock::time_point t0{};
  FramePacer pacer(Pace::Fast, kFrame, std::nullopt, t0);
  Clock::time_point now = t0;
  for (int i = 0; i < 30; ++i) now = (pacer.Begin(now), pacer.End(now, false));
  // The frame owed an answer runs two seconds (a loaded machine, a long load).
  pacer.Begin(now);
  const Clock::time_point late = now + Wall(2.0);
  now = pacer.End(late, true);
  EXPECT_EQ(now, late);
  // The frames after it keep the fast share each: the fast clock's origin
  // moved on by the whole overrun, so none is due at once to catch up.
  for (int i = 0; i < 10; ++i) {
    pacer.Begin(now);
    const Clock::time_point next = pacer.End(now, false);
    EXPECT_NEAR(Seconds(next - now), kFrame / FramePacer::kFastForward, 1e-6) << "frame " << i;
    now = next;
  }
}

TEST(FramePacerTest, RealTimeFramesLastTheFrameTimeAndAPlainRunDoesNotWait) {
  const Clock::time_point t0{};
  FramePacer real(Pace::RealTime, kFrame, std::nullopt, t0);
  real.Begin(t0 + Wall(1.0));
  EXPECT_EQ(real.End(t0 + Wall(1.001), true), t0 + Wall(1.0) + Wall(kFrame));
  // A frame steps the wall time since the frame before began, not since the
  // run began.
  EXPECT_FLOAT_EQ(real.Begin(t0 + Wall(1.05)), 0.05f);
  EXPECT_FLOAT_EQ(real.Begin(t0 + Wall(1.08)), 0.03f);
  FramePacer plain(Pace::Plain, kFrame, std::nullopt, t0);
  plain.Begin(t0);
  EXPECT_EQ(plain.End(t0 + Wall(0.002), true), t0 + Wall(0.002));
}

}  // namespace
