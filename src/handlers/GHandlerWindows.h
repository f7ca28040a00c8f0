#pragma once
// GHandlerWindows: what the message handlers (handlers/) ask of the
// interface's windows (the guild, another player's information, the military
// rank, the duel windows, the daily dungeon), one operation per request, with
// described records for parameters; it never names a window's class. The
// interface layer implements it (ui/widgets/GUIHandlerWindows) and binds it at
// start-up (RegisterWidgetHooks). Its own bodies are the neutral default: they
// do nothing and its questions answer "no window".

#include "core/GBoundInterface.h"

class GHandlerWindows : public GBoundInterface<GHandlerWindows> {
 public:
  virtual ~GHandlerWindows() = default;
};
