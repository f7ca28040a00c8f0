#pragma once
// The SDK's data-backup screen; a finished backup opens the restore screen.

#include <string>

#include "account/GDPClassType.h"

class GDP_ShowDataBackup : public GDPClassType, public IDPListener {
 public:
  std::string msg;

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
