#include "app/FramePacer.h"

#include <algorithm>

namespace {

std::chrono::steady_clock::duration Wall(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

FramePacer::FramePacer(Pace pace, double frameSeconds, std::optional<uint32_t> unevenSeed, Clock::time_point began)
    : m_pace(pace), m_frameSeconds(frameSeconds), m_origin(began), m_lastBegin(began), m_frameBegan(began) {
  if (unevenSeed && pace != Pace::RealTime) m_uneven.emplace(*unevenSeed);
}

float FramePacer::Begin(Clock::time_point now) {
  m_frameBegan = now;
  if (m_pace == Pace::RealTime) {
    m_length = std::chrono::duration<double>(now - m_lastBegin).count();
  } else if (m_uneven) {
    // Half to one and a half frame times, from the generator's bits alone
    // (the standard's distributions may differ between libraries).
    const double u = static_cast<double>((*m_uneven)()) / 4294967296.0;
    m_length = m_frameSeconds * (0.5 + u);
  } else {
    m_length = m_frameSeconds;
  }
  m_lastBegin = now;
  // The engine steps in float: the game clock adds what it was given.
  const float step = static_cast<float>(m_length);
  m_gameTime += step;
  return step;
}

FramePacer::Clock::time_point FramePacer::End(Clock::time_point now, bool answerOwed) {
  switch (m_pace) {
    case Pace::RealTime: return m_frameBegan + Wall(m_frameSeconds);
    case Pace::Plain: return now;
    case Pace::Fast: break;
  }
  if (answerOwed) {
    const Clock::time_point until = std::max(now, m_frameBegan + Wall(m_length));
    // The frame took this much more wall time than its fast share: the
    // fast-forward's clock starts that much later.
    const Clock::duration beyond = (until - m_frameBegan) - Wall(m_length / kFastForward);
    if (beyond > Clock::duration::zero()) m_origin += beyond;
    return until;
  }
  return m_origin + Wall(m_gameTime / kFastForward);
}
