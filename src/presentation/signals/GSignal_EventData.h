#pragma once
// An event cue: at its time the owner's OnSignalEvent hears the event type
// with its payload. The stored form keeps one backup of every payload kind
// (the payload itself is not stored by kind); the live payload `m_Data` is a
// copy of the backup that belongs to the event type, or none for types
// without a payload.

#include <memory>

#include "presentation/signals/GSEvent_AniCamera.h"
#include "presentation/signals/GSEvent_BlackMode.h"
#include "presentation/signals/GSEvent_CubeCtrl.h"
#include "presentation/signals/GSEvent_Invisibility.h"
#include "presentation/signals/GSEvent_RadialBlurEnd.h"
#include "presentation/signals/GSEvent_RadialBlurStart.h"
#include "presentation/signals/GSEvent_Rush.h"
#include "presentation/signals/GSEvent_ShakeCamera.h"
#include "presentation/signals/GSEvent_Shoot.h"
#include "presentation/signals/GSEvent_WeekCamera.h"
#include "presentation/signals/GSignal_BaseData.h"
#include "presentation/signals/eEventType.h"

class GSignal_EventData : public GSignal_BaseData {
 public:
  GSignal_EventData() { m_Signal->m_Type = eType::Event; }
  // A live copy of a stored cue: everything copied, the payload rebuilt.
  static std::shared_ptr<GSignal_EventData> CopyOf(const GSignal_EventData& stored);

  void InitData(GObject* owner) override;
  void CallAction() override;
  void Stop() override {}

  // The end type paired with a start type; None for types without one.
  static eEventType FindPair(eEventType type);
  eEventType FindPair() const { return FindPair(m_Type); }
  // Copies the live payload into the backup field of its kind.
  void ReplaceBackUp();
  // A new copy of the backup that belongs to the event type; null for types
  // without a payload.
  std::shared_ptr<GSEvent_Base> BackUpOfType() const;

  eEventType m_Type = eEventType::None;
  std::shared_ptr<GSEvent_Base> m_Data;
  GSEvent_Invisibility m_BkInvisility;
  GSEvent_AniCamera m_BkAniCam;
  GSEvent_BlackMode m_BkBlackMode;
  GSEvent_ShakeCamera m_BkShakeCam;
  GSEvent_WeekCamera m_BkWeekCam;
  GSEvent_RadialBlurStart m_BKRadialBlurStart;
  GSEvent_RadialBlurEnd m_BKRadialBlurEnd;
  GSEvent_Shoot m_BkShoot;
  GSEvent_Rush m_BkRush;
  GSEvent_CubeCtrl m_BkCube;

 private:
  void ResolvePoint(GSocketInfo& socket, GDummy_Data& dummy) const;
};
