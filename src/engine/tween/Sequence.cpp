/*
 * Lays tweens and callbacks on one timeline and plays them by position, not by time step. The
 * building calls fill m_items and stretch m_duration; Apply then turns its eased time into a
 * timeline position and hands each tween the part past its start through GotoPosition.
 * m_timelinePosition keeps the previous position, which tells a crossing from a place already
 * passed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenDriver.h"

namespace engine {

Sequence::Sequence() : Tween(nullptr, 0) { SetEase(Ease::Linear); }

void Sequence::Extend(float end) {
  if (end > m_duration) m_duration = end;
}

void Sequence::Place(float start, const std::shared_ptr<Tween>& tween) {
  if (!tween || tween.get() == this || tween->isNested() || !tween->isActive() || tween->hasStarted()) return;
  tween->m_nested = true;
  // Lies before any end, so that even a child of zero length crosses its end on the first
  // GotoPosition and runs onComplete.
  tween->m_position = -1;
  m_items.push_back(Item{start, tween, nullptr});
  // A child without an end (endless loops) takes no room.
  const float full = tween->fullDuration();
  if (full < 1e30f) Extend(start + full);
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
  // Taken before Place lengthens the timeline: after appends of 2 and 1 seconds, Join starts at 2.
  m_lastAppendStart = m_duration;
  Place(m_duration, tween);
  return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
  Place(m_lastAppendStart, tween);
  return *this;
}

Sequence& Sequence::Insert(float atTime, const std::shared_ptr<Tween>& tween) {
  Place(std::max(0.0f, atTime), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Extend(m_duration + std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  seconds = std::max(0.0f, seconds);
  for (Item& i : m_items) i.start += seconds;
  m_lastAppendStart += seconds;
  m_duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(m_duration, std::move(callback)); }

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  m_items.push_back(Item{std::max(0.0f, atTime), nullptr, std::move(callback)});
  Extend(atTime);
  return *this;
}

void Sequence::Apply(float elapsed) {
  // Keeps a callback that completes this sequence from starting a second walk inside the first.
  if (m_walking) return;
  m_walking = true;
  const float pos = duration() > 0 ? duration() * EasedFraction(elapsed) : 0.0f;
  const float before = m_timelinePosition;
  m_timelinePosition = pos;
  // Copied: a callback may append more.
  std::vector<Item> items = m_items;
  for (const Item& item : items) {
    if (item.tween) {
      // With start 2, going from 3 back to 1 still calls the child, with 0, so a backward run
      // reaches it; going from 0.5 to 1 skips it.
      if (pos < item.start && (before < item.start || before < 0)) continue;  // not reached yet
      item.tween->GotoPosition(std::max(0.0f, pos - item.start));
    } else if (item.callback && pos >= item.start && before < item.start) {
      auto cb = item.callback;
      cb();
    }
    if (!isActive()) break;
  }
  m_walking = false;
}

void Sequence::OnEnd(bool completed) {
  // The tweens end with the sequence (a completed one has taken them to their
  // ends already).
  for (const Item& item : m_items)
    if (item.tween && item.tween->isActive()) {
      // The flag is set directly, not through Kill, so no callback of the child runs here.
      if (completed) item.tween->m_complete = true;
      else item.tween->m_killed = true;
    }
}

}  // namespace engine
