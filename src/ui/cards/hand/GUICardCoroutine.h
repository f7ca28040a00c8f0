#pragma once
// The card routine runner: one scene object named "GUICardCoroutine" on which
// the battle hand's per-frame routines run, so that hiding the hand window
// does not stop them. Get finds it in the loaded scenes or makes it; it is not
// kept across scene loads.

#include "engine/Behaviour.h"
#include "engine/Routine.h"

class GUICardCoroutine : public engine::Behaviour {
 public:
  static GUICardCoroutine* Get();
  engine::Coroutine Begin(engine::Routine routine) { return StartCoroutine(std::move(routine)); }
  void Stop(const engine::Coroutine& handle) {
    if (handle) StopCoroutine(handle);
  }

 private:
  static inline engine::Ref<GUICardCoroutine> _instance;
};
