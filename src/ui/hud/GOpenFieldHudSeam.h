#pragma once
// The head-up display's answer to the game modes for the open field: its
// window shown when the field's display is shown and closed when a mode ends.
// The rest of the display (unit frames, head-up elements, commands) keeps the
// ledger's neutral default until the display is built.

#include "core/GSeams.h"

class GOpenFieldHudSeam : public GHUDSeam {
 public:
  void Show() override;
  void EndMode(eModeType mode) override;
};
