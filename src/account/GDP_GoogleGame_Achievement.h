#pragma once
// The game service's achievement screen; its close answer is logged.

#include "account/GDPClassType.h"

class GDP_GoogleGame_Achievement : public GDPClassType, public IDPListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
