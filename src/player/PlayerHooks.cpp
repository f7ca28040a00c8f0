/*
 * Fills the callback tables of the time scheduler and the network layer with small forwarders to
 * the player's singletons, so those layers need not know the player classes.
 */
#include "player/PlayerHooks.h"

#include "core/GTimeScheduler.h"
#include "net/GNetBindings.h"
#include "player/GUserDataMgr.h"
#include "player/GUtil_Content.h"
#include "player/items/GItemMgr.h"

void RegisterPlayerHooks() {
  GTimeScheduler::MidnightHub hub;
  hub.add = [](engine::Action callback) {
    // The store is looked up at each call, so the hook may be bound before it exists; a call
    // without it does nothing.
    if (GUserDataMgr* store = GUserDataMgr::Get()) store->AddMidNightSubcriber(std::move(callback));
  };
  hub.remove = [](const engine::Action& callback) {
    if (GUserDataMgr* store = GUserDataMgr::Get()) store->RemoveMidnightSubcriber(callback);
  };
  GTimeScheduler::BindMidnightHub(hub);

  GNetBindings& net = NetBindings();
  net.setLoginWait = [](bool wait) {
    if (GUserDataMgr* user = GUserDataMgr::Get()) user->LoginWait = wait;
  };
  net.setFirstLogin = [](bool first) {
    if (GUserDataMgr* user = GUserDataMgr::Get()) user->FirstLogin = first;
  };
  net.saveOpenedBox = [](int32_t slot, int32_t count) {
    GItemMgr* items = GItemMgr::Get();
    // False also when there is no item manager.
    return items && items->SavePreBoxData(slot, count);
  };
  net.openCrystalShop = &GUtil::OpenCrystalShop;
}
