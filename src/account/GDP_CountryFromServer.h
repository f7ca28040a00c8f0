#pragma once
// Asks the publisher'\''s server for the player'\''s country and stores it under
// "GGameSetting_Country" (Korea, 7, when the request fails). The settings store
// executes it when the stored country is unknown; it reads the answer from the
// preference on its next read.

#include <string>

#include "account/GDPClassType.h"

class GDP_CountryFromServer : public GDPClassType, public IDPListener {
 public:
  static constexpr const char* kCountryPref = "GGameSetting_Country";

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
