/*
 * Passes changes of the shadow setting to the object registry, and drops them while none exists.
 */
#include "world/WorldHooks.h"

#include "core/GGameSetting.h"
#include "world/objects/GObjectMgr.h"

void RegisterWorldHooks() {
  GGameSetting::SettingListeners().shadow = [](bool on) {
    if (GObjectMgr::IsSafe()) GObjectMgr::Get()->ModifyShadowSetting(on);
  };
}
