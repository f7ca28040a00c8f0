#pragma once
// Loads the achievements: OnExec(type, force reload as a flag); the answer is
// logged.

#include "account/GDPClassType.h"

class GDP_GoogleGame_LoadAchievementData : public GDPClassType, public IDPListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
