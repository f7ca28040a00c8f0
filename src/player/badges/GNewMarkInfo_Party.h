#pragma once
// The party badge: a signed count of adds and removes, lit while above 0;
// each also counts in the left-menu summary badge.

#include <cstdint>

#include "player/badges/GNewMarkInfo_OpenLeft.h"

class GNewMarkInfo_Party : public GNewMarkInfo {
 public:
  void OnAddNewData(const std::any& customData) override;
  void OnRemoveNewData(const std::any& customData) override;
  bool IsNew() override { return m_NewIconCount > 0; }

 private:
  int32_t m_NewIconCount = 0;
};
