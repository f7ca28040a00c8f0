#pragma once
// Calls each function in order and runs the routine it returns on the owning
// group, waiting for its end; after the last, waits one frame.

#include <functional>
#include <vector>
#include <string>
#include <vector>

#include "core/GTask_Base.h"

class GTask_EnumeratorFunc : public GTask_Base {
 public:
  GTask_EnumeratorFunc(int amount, std::string funcName, std::vector<Enumerator_Func> funcs)
      : m_FuncName(std::move(funcName)), m_Funcs(std::move(funcs)) {
    m_TaskAmount = amount;
  }

  engine::Routine _DoTask() override;
  std::string DebugString() override;

 private:
  std::string m_FuncName;
  std::vector<Enumerator_Func> m_Funcs;
};
