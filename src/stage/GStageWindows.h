#pragma once
// GStageWindows: what the stage subsystem (stage/) asks of the interface's windows (the
// quest steps' dialog and frame, the phase steps' windows, the entry windows,
// the missions' views), one operation per request, with described records for
// parameters; it never names a window's class. The interface layer implements
// it (ui/widgets/GUIStageWindows) and binds it at start-up
// (RegisterWidgetHooks). Its own bodies are the neutral default: they do
// nothing and its questions answer "no window".

#include "core/GBoundInterface.h"

class GStageWindows : public GBoundInterface<GStageWindows> {
 public:
  virtual ~GStageWindows() = default;
};
