#pragma once
// Fixture of the item-window tests: the player fixture (master data, the local
// Warrior of level 10, the item store, a headless message box, requests
// recorded as "OP body") with the window manager and the interface templates
// of data/Resources/UI on top, and the item rows of
// tests/fixtures/items/item_windows.sql.

#include <memory>
#include <string>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "player/PlayerTest.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GAssetBundleMgr.h"
#include "support/GameCamera.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"

namespace itemtest {

class ItemWindowsTest : public playertest::PlayerTest {
 protected:
  std::string ExtraSql() const override { return testsupport::ReadFixture("items/item_windows.sql"); }

  void SetUp() override {
    PlayerTest::SetUp();
    EnableLog();
    GLog::Get()->AddType(eGLog::UIWarnning);
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // built-in resources
    testsupport::InstallInterfaceTemplates();
    ASSERT_NE(GGameCameraManager::Get(), nullptr);
    mgr = GUIMgr::Get();
    ASSERT_NE(mgr, nullptr);
  }
  void TearDown() override {
    mgr = nullptr;
    PlayerTest::TearDown();
  }

  // Shows a window and steps until its show has run.
  template <class T>
  T* Show(ObjectArray params = {}) {
    T* wnd = mgr->ShowUI<T>(std::move(params));
    StepUntil([&] { return !mgr->IsShowPending(wnd); }, 10);
    return wnd;
  }
  // Steps until the show of a window opened by its typed show has run.
  template <class T>
  T* Opened(T* wnd) {
    StepUntil([&] { return !mgr->IsShowPending(wnd); }, 10);
    return wnd;
  }
  // The requests sent since the last call, as "OP body".
  std::vector<std::string> TakeRequests() {
    std::vector<std::string> out;
    out.swap(requests);
    return out;
  }
  // Takes an item out of the store as the server does: off the body first.
  static void Drop(const std::shared_ptr<GItem>& item) {
    if (!item) return;
    item->ItemData->Flags = ItemFlags::None;
    Items().UpdateData(item->ItemData);
    Items().Remove(item->GetObjectId());
  }
  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    if constexpr (std::is_same_v<C, engine::GameObject>) return c.Get() && c->activeSelf();
    else return c.Get() && c->gameObject()->activeSelf();
  }

  GUIMgr* mgr = nullptr;
  testsupport::GameCameraView camera;
};

}  // namespace itemtest
