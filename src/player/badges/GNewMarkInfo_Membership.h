#pragma once
// The membership badge: on each add it reads the local player's membership
// grade g and benefit flags, and lights while fewer than g − 1 of the five
// benefits are marked (grades 0 and 1 never light it). Without a local player
// an add turns it dark.

#include <cstdint>

#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_Membership : public GNewMarkInfo {
 public:
  void OnAddNewData(const std::any& customData) override;
  bool IsNew() override { return m_bActive; }
  // The number of set bits among the five lowest bits of `flag`.
  static int32_t GetCntInFlag(int32_t flag);

 private:
  bool m_bActive = false;
};
