#pragma once
// Sets an achievement's steps, one-way: OnExec(type, id, steps as a 32-bit
// integer).
// A null id, or an argument of another type, ends OnBegin before the SDK is
// called; the command is current all the same.

#include "account/GDPClassType.h"

class GDP_GoogleGame_SetStepsAchievement : public GDPClassType {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
};
