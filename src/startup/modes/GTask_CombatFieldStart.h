#pragma once
// A combat field's start: the field start.

#include <string>

#include "startup/modes/GTask_FieldStart.h"

class GTask_CombatFieldStart : public GTask_FieldStart {
 public:
  std::string DebugString() override { return "GTask_CombatFieldStart()"; }
};
