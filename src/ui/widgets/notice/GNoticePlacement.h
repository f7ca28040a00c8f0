#pragma once
// The offer-wall placements of the lobby, first of all notices.

#include "ui/widgets/notice/GNoticePopupBase.h"

class GNoticePlacement : public GNoticePopupBase {
 public:
  void Begin() override;
  int GetPriority() const override { return 100000; }
  void OnEnable() override;
  void OnDisable() override;
};
