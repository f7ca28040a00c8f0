/*
 * Switches one icon's lit object; an unset OnIcon is skipped.
 */
#include "ui/stage/adventure/GUIAdventureIndexIcon.h"

#include "engine/GameObject.h"

void GUIAdventureIndexIcon::SetOn(bool on) {
  if (engine::GameObject* icon = OnIcon.Get()) icon->SetActive(on);
}
