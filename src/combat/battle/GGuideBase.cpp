#include "combat/battle/GGuideBase.h"

void GGuideBase::SetControlPause() {
  if (m_Timer.IsStart()) m_Timer.Pause(true);
}

void GGuideBase::SetControlRelease() {
  if (m_Timer.IsStart()) m_Timer.Pause(false);
}
