/*
 * Guards playing and stopping of the referenced cut scene, so an empty reference does nothing.
 */
#include "stage/entry/GDailydungeonCutsceneCtrl.h"

void GDailydungeonCutsceneCtrl::Begin() {
  if (engine::Cutscene* c = cutScene.Get()) c->Play();
}

void GDailydungeonCutsceneCtrl::End() {
  if (engine::Cutscene* c = cutScene.Get(); c && c->IsPlaying()) c->Stop();
}
