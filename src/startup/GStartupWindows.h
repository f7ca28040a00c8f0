#pragma once
// GStartupWindows: what start-up and its modes (startup/) asks of the
// interface's windows (the stage's name and boss name, the training, the
// tutorial field's guide and dialog), one operation per request, with
// described records for parameters; it never names a window's class. The
// interface layer implements it (ui/widgets/GUIStartupWindows) and binds it at
// start-up (RegisterWidgetHooks). Its own bodies are the neutral default: they
// do nothing and its questions answer "no window".

#include "core/GBoundInterface.h"

class GStartupWindows : public GBoundInterface<GStartupWindows> {
 public:
  virtual ~GStartupWindows() = default;
};
