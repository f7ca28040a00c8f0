#pragma once
// Calls its callbacks in order, one per frame (an empty one still takes its
// frame), then waits one more frame.

#include <functional>
#include <vector>
#include <string>

#include "core/GTask_Base.h"

class GTask_ExecuteFunc : public GTask_Base {
 public:
  explicit GTask_ExecuteFunc(std::vector<std::function<void()>> funcs) : m_Funcs(std::move(funcs)) {}

  engine::Routine _DoTask() override;
  std::string DebugString() override;

 private:
  std::vector<std::function<void()>> m_Funcs;
};
