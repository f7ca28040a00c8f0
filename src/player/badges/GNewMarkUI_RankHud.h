#pragma once
// The ranking badge of the head-up display: any ranking's reward flag.

#include "player/badges/GNewMarkUI.h"

class GNewMarkUI_RankHud : public GNewMarkUI {
 public:
  bool IsNew() const { return true; }

 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
};
