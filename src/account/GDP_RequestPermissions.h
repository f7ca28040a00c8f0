#pragma once
// Asks Android for the run-time permissions (an empty list, request code 12).
// Nothing in the game executes it; its answer is ignored.

#include <string>
#include <vector>

#include "account/GDPClassType.h"

class GDP_RequestPermissions : public GDPClassType, public IDPRuntimePermissionListener {
 public:
  static constexpr int32_t kRequestCode = 12;

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnRequestPermissionsResult(int32_t, const std::vector<std::string>&, const std::vector<int32_t>&) override {}
};
