/*
 * Sends the engine an unload request and ends a frame later, whether or not the unloading is done.
 */
#include "core/GTask_ResourceUnloadUnusedAssets.h"

#include "core/GFormat.h"
#include "engine/Resources.h"

engine::Routine GTask_ResourceUnloadUnusedAssets::_DoTask() {
  engine::Resources::UnloadUnusedAssets();
  co_await engine::NextFrame{};
}

std::string GTask_ResourceUnloadUnusedAssets::DebugString() { return std::string("GTask_ResourceUnloadUnusedAssets()"); }
