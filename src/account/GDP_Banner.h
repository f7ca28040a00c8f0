#pragma once
// The SDK's banner of group "1". Nothing in the game executes it; its
// callbacks do nothing.

#include <string>

#include "account/GDPClassType.h"

class GDP_Banner : public GDPClassType, public IDPBannerListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnBannerClick(const std::string&) override {}
  void OnBannerFailed(const DPResult&) override {}
  void OnBannerDismiss() override {}
};
