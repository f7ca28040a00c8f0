#include "core/GTask_ResourceUnloadUnusedAssets.h"

#include "core/GFormat.h"
#include "core/GTaskHooks.h"

engine::Routine GTask_ResourceUnloadUnusedAssets::_DoTask() {
  if (auto& unload = GTaskHooks::Get().unloadUnusedAssets) unload();
  co_await engine::NextFrame{};
}

std::string GTask_ResourceUnloadUnusedAssets::DebugString() { return std::string("GTask_ResourceUnloadUnusedAssets()"); }
