#pragma once
// Shows the stage title of a field as a step of a task group (the stage phase
// step that shows the stage name).

#include <cstdint>
#include <string>

#include "core/GTask_Base.h"

class GTask_StageName : public GTask_Base {
 public:
  explicit GTask_StageName(int32_t fieldId) : m_FieldId(fieldId) {}

  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_StageName"; }

  int32_t m_FieldId = 0;
};
