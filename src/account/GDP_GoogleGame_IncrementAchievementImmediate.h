#pragma once
// Increments an achievement and waits for the service: OnExec(type, id,
// increment).
// A null id, or an argument of another type, ends OnBegin before the SDK is
// called; the command is current all the same.

#include "account/GDPClassType.h"

class GDP_GoogleGame_IncrementAchievementImmediate : public GDPClassType, public IDPListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult&) override {}
};
