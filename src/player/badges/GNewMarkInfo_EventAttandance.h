#pragma once
// The badges of the open field's left menu that one flag lights: the event
// attendance, and the growth and month packages that behave alike. Each add
// and remove also counts one up or down in the left-menu summary badge
// (OpenFieldLeft), whether or not the flag changes.

#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_EventAttandance : public GNewMarkInfo {
 public:
  void OnAddNewData(const std::any& customData) override;
  void OnRemoveNewData(const std::any& customData) override;
  bool IsNew() override { return m_IsNew; }

 protected:
  bool m_IsNew = false;
};

class GNewMarkInfo_GrowthPackage : public GNewMarkInfo_EventAttandance {};
class GNewMarkInfo_MonthPackage : public GNewMarkInfo_EventAttandance {};
