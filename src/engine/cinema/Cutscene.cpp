/*
 * Runs a cut scene's clock through the Inactive, Playing and Paused states. Play enters it in the
 * Activelist, and Stop or reaching Duration takes it out; a paused one stays listed while Advance
 * ignores it.
 */
#include "engine/cinema/Cutscene.h"

#include "engine/ActiveList.h"
#include "engine/Console.h"
#include "engine/GameObject.h"

namespace engine {

void Cutscene::Play() {
  if (!isActiveAndEnabled()) {
    Console::Warning("Cutscene " + GetName() + " cannot play: its object is inactive");
    return;
  }
  // A finished run leaves the time at Duration, so playing again has to rewind; a paused one goes
  // on where it was.
  if (m_state == CutsceneState::Inactive && m_time >= Duration) m_time = 0;
  m_state = CutsceneState::Playing;
  ActiveList<Cutscene>::Current().Add(this);
}

void Cutscene::Pause() {
  if (m_state == CutsceneState::Playing) m_state = CutsceneState::Paused;
}

void Cutscene::Stop() {
  m_state = CutsceneState::Inactive;
  m_time = 0;
  ActiveList<Cutscene>::Current().Remove(this);
}

void Cutscene::SetRunningTime(float t) { m_time = t < 0 ? 0 : (t > Duration ? Duration : t); }

void Cutscene::Advance(float dt) {
  if (m_state != CutsceneState::Playing) return;
  m_time += dt;
  if (m_time < Duration) return;
  m_time = Duration;
  m_state = CutsceneState::Inactive;
  ActiveList<Cutscene>::Current().Remove(this);
  if (onFinished) {
    // The copy keeps the function alive if the callback replaces onFinished. State and list are
    // settled by now, so it may call Play again.
    auto callback = onFinished;
    callback(*this);
  }
}

void Cutscene::OnDisable() {
  if (m_state != CutsceneState::Inactive) Stop();
}

}  // namespace engine
