#pragma once
// The battle-field loop's wait in the open field: draws the next stage's
// difficulty, picks the nearest listed NPC group, ends the run when five
// stages are won or the VP does not cover the entry, and after 1 s (the
// run's first wait) or 3 s walks the avatar to the group.
//
// A drawn difficulty whose field has no row is drawn again, each allowed
// difficulty at most once; when none is left the run stops with a warning.

#include <vector>

#include "combat/auto/states/GGAutoPlayStateBase.h"
#include "core/GTimer.h"
#include "masterdata/types/Type_DifficultyBattle.h"

class GGAutoPlayStateOpenFieldStay : public GGAutoPlayStateBase {
 public:
  // The payload of a change into this state from itself: a new draw.
  struct Redraw {};

  void OnBegin(const std::any& customData) override;
  void Update() override;

  GTimer m_Timer;
  GTimer m_SubTimer;
  bool m_IsEnd = false;

 private:
  void StartTimers();
  // The difficulties of this stay whose field had no row.
  std::vector<Type_DifficultyBattle> m_Lacking;
};
