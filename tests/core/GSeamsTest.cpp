// The reset between tests of the process-wide hooks the subsystems keep.

#include <gtest/gtest.h>

#include <functional>

#include "core/GSeams.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "net/KavraEngine.h"
#include "startup/GAssetBundleError.h"
#include "startup/GLauncherGameMgr.h"
#include "ui/lobby/loading/GLoadingPageFactory.h"
#include "support/EngineTest.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "core/GCommandHandlers.h"

namespace {

class GSeamsTest : public testsupport::EngineTest {};

// An owner of one shortcut command.
class Owner : public engine::Behaviour {
 public:
  // The table is a function-local static, so it is built on the first call and the returned
  // reference stays valid for later ones.
  static const GCommandHandlerSystem::GCommandTable<Owner>& CommandTable() {
    static const GCommandHandlerSystem::GCommandTable<Owner> table = {
        GCommandHandlerSystem::Verb("Ping", "no arguments", &Owner::Ping)};
    return table;
  }
  void Ping() {}
};

TEST_F(GSeamsTest, TheResetDropsTheProcessWideHooksToo) {
  // A type of its own lets the dynamic_cast below tell this presenter from another one.
  // Presenter() returns a reference, so a null test could not show whether the reset replaced it.
  struct PlainDialog : GAssetBundleErrorHeadless {};
  // One row per hook: `set` installs something in it, `isSet` reads it back, and `name` labels a
  // failure. A new process-wide hook is covered by adding a row here.
  struct Hook {
    const char* name;
    std::function<void()> set;
    std::function<bool()> isSet;
  };
  const Hook hooks[] = {
      {"command registry",
       [] { GCommandHandlers::RegisterCommandHandlers(engine::GameObject::Create("Owner")->AddComponent<Owner>()); },
       [] { return !GCommandHandlers::Handlers().empty(); }},
      {"message-box presenter", [] { GUtil_MessageBox::SetPresenter(std::make_shared<GHeadlessMessageBoxPresenter>()); },
       [] { return GUtil_MessageBox::GetPresenter() != nullptr; }},
      {"handler source", [] { KavraEngine::HandlerSource = [] { return KavraEngine::HandlerSet{}; }; },
       [] { return static_cast<bool>(KavraEngine::HandlerSource); }},
      {"loading pages",
       [] { GLoadingPageFactory::s_ShowWindow = [](const std::string&, auto) -> IUILoadingPage* { return nullptr; }; },
       [] { return static_cast<bool>(GLoadingPageFactory::s_ShowWindow); }},
      {"launcher panels", [] { GLauncherGameMgr::s_OnPanelShown = [](engine::GameObject*, bool) {}; },
       [] { return static_cast<bool>(GLauncherGameMgr::s_OnPanelShown); }},
      {"patch-error dialog", [] { GAssetBundleError::SetPresenter(std::make_shared<PlainDialog>()); },
       [] { return dynamic_cast<PlainDialog*>(&GAssetBundleError::Presenter()) != nullptr; }},
      {"simulated server's capture",
       [] { GVirtualServer::GetKnobs().captureRequests = [](OperationCode, const std::string&) {}; },
       [] { return static_cast<bool>(GVirtualServer::GetKnobs().captureRequests); }},
  };
  // Each hook is seen as set before the reset. Without this check, a `set` that did nothing would
  // make the later test for an empty hook pass for the wrong reason.
  for (const Hook& hook : hooks) {
    hook.set();
    EXPECT_TRUE(hook.isSet()) << hook.name;
  }
  // One reset has to cover the whole table, since nothing between the two loops clears a hook
  // singly.
  GSeams::Reset();
  for (const Hook& hook : hooks) EXPECT_FALSE(hook.isSet()) << hook.name;
}

}  // namespace
