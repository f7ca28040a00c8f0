#pragma once
// The game-mode state machine: one mode object per registered eModeType, every
// registered mode allowed to follow every other (itself included). A mode's end
// report first tells the manager (the loading bar's end share), then begins the
// new mode.
//
// Registered here, in this order: Login, IntroMovie, TutorialField,
// CharacterSelect, OpenField and the six combat fields (BattleField, RaidField, TrainField,
// PVPField, WeekdayField, ArenaField). None and Max have no mode object.

#include "core/GStateCtrl.h"
#include "startup/eModeType.h"

class GModeBase;
class GModeCombatField;

class GMainModeCtrl : public GStateCtrl<eModeType> {
 public:
  bool Init(GStateOwner owner) override;
  void OnEndComplete() override;

  // The current mode's start (after its loading page has closed).
  void OnModeStart();
  // True unless the current mode is a battle field whose field state is not Play.
  bool CanMove() const;
  // The current mode as a combat field, none when it is another mode.
  GModeCombatField* GetCombatField() const;
  void OnStartCameraAnimation();
  void OnEndCameraAnimation();

  GModeBase* GetCurrentMode() const;
  // Whether a mode object is registered for the mode (no warning when not).
  bool HasMode(eModeType mode) const;
};
