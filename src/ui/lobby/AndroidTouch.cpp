/*
 * Collects touch reports into one entry per finger, which readers then walk by index. OnEndOfFrame
 * has to run after the frame's readers, because it removes finished touches and ends the Began
 * phase.
 */
#include "ui/lobby/AndroidTouch.h"

#include <algorithm>

#include "core/GLog.h"
#include "engine/Application.h"

std::unique_ptr<AndroidTouch> AndroidTouch::m_instance;

namespace {
bool IsOver(engine::TouchPhase p) { return p == engine::TouchPhase::Ended || p == engine::TouchPhase::Canceled; }
}  // namespace

void AndroidTouch::Touch::SetPhase(engine::TouchPhase reported) {
  // Began then Moved within a frame stays Began, but Began then Ended becomes Ended, so a quick
  // tap can show up as Ended alone.
  const bool kept = m_phase == engine::TouchPhase::Began || IsOver(m_phase);
  if (kept && !IsOver(reported)) return;
  m_phase = reported;
}

AndroidTouch& AndroidTouch::instance() {
  if (!m_instance) m_instance = std::make_unique<AndroidTouch>();
  return *m_instance;
}

// The pointer leads into the vector, so use it before the next OnTouch or OnEndOfFrame.
const AndroidTouch::Touch* AndroidTouch::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    GLog::LogError("");
    return nullptr;
  }
  return &dicTouch[static_cast<size_t>(index)];
}

void AndroidTouch::OnTouch(int /*pointerIndex*/, int fingerId, int tapCount, engine::TouchPhase phase, float x,
                           float y) {
  auto it = std::find_if(dicTouch.begin(), dicTouch.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  // A new entry starts as Began, so a finger first reported as Moved still reads as Began.
  if (it == dicTouch.end()) it = dicTouch.insert(dicTouch.end(), Touch());
  it->fingerId = fingerId;
  it->position = {x, static_cast<float>(engine::Screen::height()) - y};
  it->tapCount = tapCount;
  it->SetPhase(phase);
}

void AndroidTouch::OnEndOfFrame() {
  std::erase_if(dicTouch, [](const Touch& t) { return IsOver(t.m_phase); });
  for (Touch& t : dicTouch)
    if (t.m_phase == engine::TouchPhase::Began) t.BeganChecked();
}
