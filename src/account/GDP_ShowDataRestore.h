#pragma once
// The SDK's data-restore screen; a finished restore is logged.

#include <string>

#include "account/GDPClassType.h"

class GDP_ShowDataRestore : public GDPClassType, public IDPListener {
 public:
  std::string msg;

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
