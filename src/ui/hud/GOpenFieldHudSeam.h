#pragma once
// The head-up display's answer to the game modes for the open field: showing
// the display loads the fade window (hidden, once) and shows the field's
// window; the window is closed when a mode ends.
// The rest of the display (unit frames, head-up elements, commands) keeps the
// ledger's neutral default until the display is built.

#include "core/GSeams.h"

class GOpenFieldHudSeam : public GHUDSeam {
 public:
  void Show() override;
  void EndMode(eModeType mode) override;
};
