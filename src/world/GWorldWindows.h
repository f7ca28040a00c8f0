#pragma once
// GWorldWindows: what the world's objects (world/) ask of the interface's
// windows (the avatar's death and level-up, an NPC's dialog), one operation
// per request, with described records for parameters; it never names a
// window's class. The interface layer implements it
// (ui/widgets/GUIWorldWindows) and binds it at start-up (RegisterWidgetHooks).
// Its own bodies are the neutral default: they do nothing and its questions
// answer "no window".

#include "core/GBoundInterface.h"

class GWorldWindows : public GBoundInterface<GWorldWindows> {
 public:
  virtual ~GWorldWindows() = default;
};
