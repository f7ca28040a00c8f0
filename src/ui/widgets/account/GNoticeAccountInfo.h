#pragma once
// The account information page, finished when its window closes (at once,
// with a warning, when the window cannot be shown).

#include "ui/widgets/notice/GNoticePopupBase.h"

class GNoticeAccountInfo : public GNoticePopupBase {
 public:
  void Begin() override;
  void OnEnable() override;
  void OnDisable() override;
};
