#pragma once
// The count-down of the battle timer window (Defence stages): shown with the
// count-down length in seconds, it starts the clock's count-down at once.

#include "ui/hud/GUIClock.h"

class GUIHUD_Timmer : public GUIClock {
 public:
  void onShow(const ObjectArray& Param) override;
};
