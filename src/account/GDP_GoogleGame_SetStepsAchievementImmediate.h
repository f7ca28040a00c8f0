#pragma once
// Sets an achievement's steps and waits for the service: OnExec(type, id,
// steps); the answer is logged.
// A null id, or an argument of another type, ends OnBegin before the SDK is
// called; the command is current all the same.

#include "account/GDPClassType.h"

class GDP_GoogleGame_SetStepsAchievementImmediate : public GDPClassType, public IDPListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
