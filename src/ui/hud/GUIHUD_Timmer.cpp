#include "ui/hud/GUIHUD_Timmer.h"

#include "ui/hud/GHudValue.h"

void GUIHUD_Timmer::onShow(const ObjectArray& Param) {
  GUIClock::onShow(Param);
  TimerStart(Param.empty() ? 0.0f : GHudValue::ToFloat(Param[0]), -0.00001f);
}
