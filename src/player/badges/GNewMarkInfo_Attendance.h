#pragma once
// The general attendance badge: one flag, and its entry in the top bar's
// option badge put in on add (before the flag is set) and taken out on remove.

#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_Attendance : public GNewMarkInfo {
 public:
  void OnAddNewData(const std::any& customData) override;
  void OnRemoveNewData(const std::any& customData) override;
  bool IsNew() override { return m_IsNew; }

 private:
  bool m_IsNew = false;
};
