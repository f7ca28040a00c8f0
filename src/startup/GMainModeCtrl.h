#pragma once
// The game-mode state machine: one mode object per registered eModeType, every
// registered mode allowed to follow every other (itself included). A mode's end
// report first tells the manager (the loading bar's end share), then begins the
// new mode.
//
// Registered here: Login, IntroMovie, CharacterSelect and OpenField. The combat
// fields and the tutorial field register their mode classes in Init when they
// are built; until then a change into them is refused as a mode without object.

#include "core/GStateCtrl.h"
#include "startup/eModeType.h"

class GModeBase;

class GMainModeCtrl : public GStateCtrl<eModeType> {
 public:
  bool Init(GStateOwner owner) override;
  void OnEndComplete() override;

  // The current mode's start (after its loading page has closed).
  void OnModeStart();
  // True unless the current mode is a battle field whose field state is not Play.
  bool CanMove() const;
  void OnStartCameraAnimation();
  void OnEndCameraAnimation();

  GModeBase* GetCurrentMode() const;
  // Whether a mode object is registered for the mode (no warning when not).
  bool HasMode(eModeType mode) const;
};
