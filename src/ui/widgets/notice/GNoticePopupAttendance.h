#pragma once
// The daily attendance window, marked new and shown until it reports done.

#include "ui/widgets/notice/GNoticePopupBase.h"

class GNoticePopupAttendance : public GNoticePopupBase {
 public:
  void Begin() override;
  void OnEnable() override;
  void OnDisable() override;
};
