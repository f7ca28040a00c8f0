#pragma once
// The open field's start: the field start, then the avatar's shadow shows.

#include <string>

#include "startup/modes/GTask_FieldStart.h"

class GTask_OpenFieldStart : public GTask_FieldStart {
 public:
  std::string DebugString() override { return "GTask_OpenFieldStart()"; }

 protected:
  void OnCreated() override;
};
