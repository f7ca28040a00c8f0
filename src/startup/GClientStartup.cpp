#include "startup/GClientStartup.h"

#include <memory>

#include "account/AccountComponentTypes.h"
#include "combat/CombatComponentTypes.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "engine/Engine.h"
#include "player/PlayerComponentTypes.h"
#include "presentation/PresentationComponentTypes.h"
#if CLIENT_DEVELOPER_TOOLS
#include "presentation/devtools/DevToolComponentTypes.h"
#endif
#include "net/NetComponentTypes.h"
#include "startup/GAssetBundleError.h"
#include "startup/GComponentTypes.h"
#include "startup/GLauncherGameMgr.h"
#include "ui/framework/UIComponentTypes.h"
#include "ui/lobby/LobbyComponentTypes.h"
#include "world/WorldComponentTypes.h"

void GClientStartup::BindSeams() {
  // The patch-error dialog is the platform's alert.
  GSeams::Bind(std::static_pointer_cast<GAssetBundleErrorPresenter>(std::make_shared<GAssetBundleErrorNative>()));
  // Every other seam of the ledger waits for its subsystem and keeps its
  // neutral default until then: the message box stays headless until the
  // common widgets bind the box window's presenter.
}

void GClientStartup::RegisterComponentTypes() {
  RegisterStartupComponentTypes();
  RegisterAccountComponentTypes();
  RegisterNetComponentTypes();
  RegisterUIComponentTypes();
  RegisterLobbyComponentTypes();
  RegisterPlayerComponentTypes();
  RegisterWorldComponentTypes();
  RegisterPresentationComponentTypes();
  RegisterCombatComponentTypes();
#if CLIENT_DEVELOPER_TOOLS
  RegisterDevToolComponentTypes();
#endif
}

void GClientStartup::Run() {
  BindSeams();
  RegisterComponentTypes();
}

bool GClientStartup::StartLauncher() {
  engine::Engine* e = engine::Engine::Current();
  if (!e || !e->scenes().LoadScene(GLauncherGameMgr::kSceneName)) {
    GLog::LogWarning("The launcher scene {0} cannot be loaded.", std::string_view(GLauncherGameMgr::kSceneName));
    return false;
  }
  return true;
}
