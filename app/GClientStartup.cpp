#include "app/GClientStartup.h"

#include <memory>

#include "account/AccountComponentTypes.h"
#include "ui/cards/hand/CardHandComponentTypes.h"
#include "combat/CombatComponentTypes.h"
#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "player/PlayerComponentTypes.h"
#include "presentation/PresentationComponentTypes.h"
#include "stage/StageComponentTypes.h"
#include "tutorial/TutorialComponentTypes.h"
#include "ui/tutorial/TutorialWindowComponentTypes.h"
#if CLIENT_DEVELOPER_TOOLS
#include "presentation/devtools/DevToolComponentTypes.h"
#include "ui/devtools/UIDevToolComponentTypes.h"
#endif
#include "net/NetComponentTypes.h"
#include "account/AccountHooks.h"
#include "handlers/HandlerHooks.h"
#include "net/NetHooks.h"
#include "player/PlayerHooks.h"
#include "presentation/PresentationHooks.h"
#include "world/WorldHooks.h"
#include "startup/GAssetBundleError.h"
#include "startup/GComponentTypes.h"
#include "startup/GLauncherGameMgr.h"
#include "stage/StageHooks.h"
#include "startup/GStartupHooks.h"
#include "tutorial/TutorialHooks.h"
#include "ui/cards/CardWindowComponentTypes.h"
#include "ui/framework/UIComponentTypes.h"
#include "ui/framework/UIHooks.h"
#include "ui/bind/WidgetHooks.h"
#include "ui/hud/HudComponentTypes.h"
#include "ui/hud/HudHooks.h"
#include "ui/lobby/LobbyHooks.h"
#include "ui/forge/ForgeWindowComponentTypes.h"
#include "ui/forge/DrawShopComponentTypes.h"
#include "ui/items/ItemComponentTypes.h"
#include "ui/lobby/LobbyComponentTypes.h"
#include "ui/quest/QuestWindowComponentTypes.h"
#include "ui/social/SocialComponentTypes.h"
#include "ui/stage/StageWindowComponentTypes.h"
#include "ui/widgets/msgbox/GUIMsgBoxPresenter.h"
#include "ui/widgets/UIWidgetComponentTypes.h"
#include "world/GFieldLayers.h"
#include "world/WorldComponentTypes.h"

void GClientStartup::BindSeams() {
  // The patch-error dialog is the platform's alert.
  GAssetBundleError::SetPresenter(std::make_shared<GAssetBundleErrorNative>());
  // The message box is the interface's box window.
  GUtil_MessageBox::SetPresenter(std::make_shared<GUIMsgBoxPresenter>());
}

// The hooks of the listed subsystems all go in before the first component type. A new subsystem
// needs its calls added here, as nothing else in this class would register it.
void GClientStartup::RegisterSubsystems() {
  RegisterNetHooks();
  RegisterHandlerHooks();
  RegisterStartupHooks();
  RegisterUIHooks();
  RegisterWidgetHooks();
  RegisterLobbyHooks();
  RegisterHudHooks();
  RegisterTutorialHooks();
  RegisterAccountHooks();
  RegisterPlayerHooks();
  RegisterWorldHooks();
  RegisterPresentationHooks();
  RegisterStageHooks();

  RegisterStartupComponentTypes();
  RegisterAccountComponentTypes();
  RegisterNetComponentTypes();
  RegisterUIComponentTypes();
  RegisterUIWidgetComponentTypes();
  RegisterLobbyComponentTypes();
  RegisterSocialComponentTypes();
  RegisterQuestWindowComponentTypes();
  RegisterHudComponentTypes();
  RegisterItemComponentTypes();
  RegisterForgeWindowComponentTypes();
  RegisterDrawShopComponentTypes();
  RegisterPlayerComponentTypes();
  RegisterWorldComponentTypes();
  RegisterPresentationComponentTypes();
  RegisterCombatComponentTypes();
  RegisterCardWindowComponentTypes();
  RegisterCardHandComponentTypes();
  RegisterStageComponentTypes();
  RegisterStageWindowComponentTypes();
  RegisterTutorialComponentTypes();
  RegisterTutorialWindowComponentTypes();
#if CLIENT_DEVELOPER_TOOLS
  // Under the same switch as their includes above: without it neither the declarations nor these
  // calls are compiled.
  RegisterDevToolComponentTypes();
  RegisterUIDevToolComponentTypes();
#endif
}

// Needs a running engine, because the component types go into its registry. The field layers are
// registered here and not in RegisterSubsystems, so a caller that uses that method alone does not
// get them from it.
void GClientStartup::Run() {
  BindSeams();
  RegisterSubsystems();
  GFieldLayers::Register();
}

bool GClientStartup::StartLauncher() {
  // Writes that a kill cut short left their temporaries beside the downloads,
  // the database and the preferences; nothing else would ever remove them.
  if (const std::string& folder = engine::Application::persistentDataPath(); !folder.empty())
    if (int removed = engine::File::RemoveStaleTemporaries(folder))
      GLog::Log("removed {0} temporary file(s) of interrupted writes from {1}", removed, folder);
  // The clean-up above comes before the load, so it has finished before the launcher scene's
  // objects can start writing files of their own.
  engine::Engine* e = engine::Engine::Current();
  // A missing engine and a scene that fails to load end the same way, with a warning and false.
  // RunClient does not look at the result, so its frame loop starts regardless.
  if (!e || !e->scenes().LoadScene(GLauncherGameMgr::kSceneName)) {
    GLog::LogWarning("The launcher scene {0} cannot be loaded.", std::string_view(GLauncherGameMgr::kSceneName));
    return false;
  }
  return true;
}
