#pragma once
// The open-field buff badge: the blessing auras the avatar received in the
// open field, each once, lit while any is listed. A new aura counts one up in
// the left-menu summary badge, a listed aura that goes counts one down;
// clearing does not count.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "player/badges/GNewMarkInfo_OpenLeft.h"

class GNewMarkInfo_OpenBuff : public GNewMarkInfo {
 public:
  void Clear() override { m_Auras.clear(); }
  // An aura table id (int32_t).
  void OnAddNewData(const std::any& customData) override;
  void OnRemoveNewData(const std::any& customData) override;
  bool IsNew() override { return !m_Auras.empty(); }

 private:
  std::vector<int32_t> m_Auras;
};
