#pragma once
// The adventure badge: from level 5 on, whether the next stage-star reward of the
// current field can be taken; below level 5, or for another info, the image
// stays as it is.

#include <cstdint>

#include "player/badges/GNewMarkUI.h"

class GNewMarkUI_Adventure : public GNewMarkUI {
 public:
  static constexpr int32_t MIN_LEVEL = 5;

 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
};
