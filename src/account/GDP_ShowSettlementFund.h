#pragma once
// The SDK's settlement-fund screen for an item: OnExec(ShowSettlementFund, item
// name, item price), each a text or null (null is sent as the empty text).
// Another kind of argument ends OnBegin before the SDK is called.

#include <string>

#include "account/GDPClassType.h"

class GDP_ShowSettlementFund : public GDPClassType, public IDPListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult&) override {}
};
