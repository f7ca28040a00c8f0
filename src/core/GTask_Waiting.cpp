/*
 * Holds the group for a fixed time, without any parameter.
 */
#include "core/GTask_Waiting.h"

#include "core/GFormat.h"

engine::Routine GTask_Waiting::_DoTask() {
  co_await engine::WaitForSeconds{2.0f};
}

std::string GTask_Waiting::DebugString() { return std::string("GTask_Waiting()"); }
