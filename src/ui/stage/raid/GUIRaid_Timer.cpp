/*
 * Refreshes the raid clock's notice text and gauge from the remaining milliseconds.
 */
#include "ui/stage/raid/GUIRaid_Timer.h"

#include "core/GFormat.h"
#include "masterdata/store/GGameStringTagFormat.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIRaid_Timer::UpdateData(int32_t millisec) {
  const GFormatArg arg(millisec);
  if (GUIKavraFont* label = m_Time.Get())
    label->SetText(GGameStringTagFormat::Format(Type_UIGameString::Contents_Raid_KavraArrivalNotice,
                                                std::span<const GFormatArg>(&arg, 1)));
  // The check time is multiplied by 1000 to match millisec: with a check time of 90, 45000 is
  // measured against 90000.
  if (GUIGageBase* gauge = m_Gage.Get())
    gauge->UpdateData(static_cast<float>(millisec), true, m_Timer.GetCheckTime() * 1000.0f);
}
