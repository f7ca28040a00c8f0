/*
 * Polls the manager's running state each frame and copies it to the label and icon, so no event
 * needs to be registered.
 */
#include "ui/stage/autoplay/GUIAutoPlayIcon.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "engine/Time.h"

void GUIAutoPlayIcon::Update() {
  engine::Sprite* icon = EnableIcon.Get();
  if (!icon) return;
  const bool running = GAutoPlayMgr::IsRunning();
  if (GUIKavraFont* label = Label.Get()) {
    const char* text = running ? kRunningText : kIdleText;
    if (label->GetText() != text) label->SetText(text);
  }
  icon->SetEnabled(running);
  if (running && IconRotate) {
    engine::Transform* t = icon->transform();
    // Scaling by frame time keeps the speed independent of frame rate: a 0.02 second frame turns
    // 0.2 degrees.
    t->SetLocalRotation(t->localRotation() *
                        engine::Quaternion::Euler(0, 0, kDegreesPerSecond * engine::Time::deltaTime()));
  }
}
