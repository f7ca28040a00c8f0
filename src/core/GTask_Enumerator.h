#pragma once
// Runs a given routine on the owning group and waits for its end; ends at once
// when the group is gone.

#include <string>

#include "core/GTask_Base.h"

class GTask_Enumerator : public GTask_Base {
 public:
  GTask_Enumerator(engine::Routine routine, int amount, std::string name = "routine")
      : m_Routine(std::move(routine)), m_Name(std::move(name)) {
    m_TaskAmount = amount;
  }

  engine::Routine _DoTask() override;
  std::string DebugString() override;

 private:
  engine::Routine m_Routine;
  std::string m_Name;
};
