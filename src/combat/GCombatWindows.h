#pragma once
// GCombatWindows: what the combat subsystem (combat/) asks of the interface's
// windows (the battle's result, the auto play's window and the adventure map
// it closes), one operation per request, with described records for
// parameters; it never names a window's class. The interface layer implements
// it (ui/widgets/GUICombatWindows) and binds it at start-up
// (RegisterWidgetHooks). Its own bodies are the neutral default: they do
// nothing and its questions answer "no window".

#include <any>

#include "core/GBoundInterface.h"
#include "masterdata/types/Type_Field.h"

class GCombatWindows : public GBoundInterface<GCombatWindows> {
 public:
  virtual ~GCombatWindows() = default;
  // The battle result's main window for a fight of `field`, with the record
  // its result frames read (the stage's, the duel's or the training's).
  virtual void ShowBattleResult(Type_Field /*field*/, const std::any& /*record*/) {}

  // --- auto play
  // Its window shown, or only made (hidden) when it is not there yet.
  virtual void ShowAutoPlay() {}
  virtual void LoadAutoPlay() {}
  virtual void CloseAutoPlay() {}
  // The adventure map closes when it is shown (auto play walks the field).
  virtual void CloseAdventureMap() {}
};
