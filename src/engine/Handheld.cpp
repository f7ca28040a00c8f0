/*
 * Keeps the indicator style and the vibration count in per-engine service state, and the running
 * flag on the engine itself. With no engine current, the setters do nothing and the getters answer
 * DontShow, false or 0.
 */
#include "engine/Handheld.h"

#include "engine/Engine.h"

namespace engine {

namespace {
struct VibrationState {
  int count = 0;
};
// Starts at the same value the getter gives when there is no engine, so an unset style reads alike
// in both cases.
struct IndicatorStyleState {
  AndroidActivityIndicatorStyle style = AndroidActivityIndicatorStyle::DontShow;
};
}  // namespace

void Handheld::SetActivityIndicatorStyle(AndroidActivityIndicatorStyle style) {
  if (Engine::Current()) Engine::CurrentServiceState<IndicatorStyleState>().style = style;
}

AndroidActivityIndicatorStyle Handheld::GetActivityIndicatorStyle() {
  return Engine::Current() ? Engine::CurrentServiceState<IndicatorStyleState>().style
                           : AndroidActivityIndicatorStyle::DontShow;
}

void Handheld::StartActivityIndicator() {
  if (Engine* e = Engine::Current()) e->activityIndicatorRunning = true;
}

void Handheld::StopActivityIndicator() {
  if (Engine* e = Engine::Current()) e->activityIndicatorRunning = false;
}

bool Handheld::IsActivityIndicatorRunning() {
  Engine* e = Engine::Current();
  return e && e->activityIndicatorRunning;
}

void Handheld::Vibrate() {
  if (Engine::Current()) ++Engine::CurrentServiceState<VibrationState>().count;
}

int Handheld::VibrationCount() { return Engine::Current() ? Engine::CurrentServiceState<VibrationState>().count : 0; }

}  // namespace engine
