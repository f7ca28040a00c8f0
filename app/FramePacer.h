#pragma once
// The frame loop's clock: the game time each frame steps and the wall time
// the loop waits after it. Three paces:
//
// - real time: a frame steps the wall time since the frame before and lasts
//   at least the frame time (the engine waits for the wall clock);
// - fast, for a touch script: a frame steps the frame time, or with a seed a
//   length drawn from it (between half and one and a half frame times, the
//   same lengths for the same seed), and the game runs at most kFastForward
//   times ahead of the wall clock from the run's begin (its origin), so that
//   a wait for a server means a little real time too. While a request is
//   owed an answer (the loop tells the pacer so), each frame lasts at least
//   its own length of wall time: the game clock runs no faster than the wall
//   clock then, so no wait of the game that runs while an answer is on its
//   way (the wait indicator's time-out, a count-down, a window's own answer
//   timer) gives up sooner than on a phone, and a late answer is not taken
//   for lost. A lost one costs its whole time-out in wall time. The origin
//   moves on by the wall time those frames took beyond their fast share, so
//   no burst of frames follows to catch up;
// - plain (no script): no wait at all.
//
// The pacer reads no clock: the loop hands it the moments, and waits until
// the moment it answers (a test hands it moments of its own).

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double kFastForward = 20.0;

  enum class Pace { RealTime, Fast, Plain };
  FramePacer(Pace pace, double frameSeconds, std::optional<uint32_t> unevenSeed, Clock::time_point began);

  // The frame that begins at `now`: the game time it steps.
  float Begin(Clock::time_point now);
  // The frame has run and it is `now`: the moment the next frame may begin.
  // `answerOwed`: a request is owed an answer at the frame's end.
  Clock::time_point End(Clock::time_point now, bool answerOwed);

  double GameTime() const { return m_gameTime; }

 private:
  Pace m_pace;
  double m_frameSeconds;
  std::optional<std::mt19937> m_uneven;
  Clock::time_point m_origin;      // the fast-forward's: game time 0 on the wall clock
  Clock::time_point m_lastBegin;   // real time: the begin of the frame before
  Clock::time_point m_frameBegan;  // of the frame under way
  double m_length = 0;             // of the frame under way
  double m_gameTime = 0;
};
