#include "engine/Handheld.h"

#include "engine/Engine.h"

namespace engine {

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

}  // namespace engine
