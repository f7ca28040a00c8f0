#include "startup/GStartupHooks.h"

#include "core/GSeams.h"
#include "core/GSingletoneTemplates.h"
#include "masterdata/store/DesignDataInfo.h"
#include "masterdata/store/DesignTableLoader.h"
#include "net/GNetBindings.h"
#include "startup/GAutoReconnectMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/eModeType.h"
#include "startup/GAssetBundleError.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GPrefabTool.h"

void RegisterStartupHooks() {
  GSeams::AddReset(&GAssetBundleError::ResetPresenter);
  GSeams::AddReset([] { GLauncherGameMgr::s_OnPanelShown = nullptr; });
  // The component singletons with an object template are made by the template tool.
  BindSingletoneTemplateAllocator([](const std::string& path) -> engine::GameObject* {
    GPrefabTool* tool = GPrefabTool::Get();
    return tool ? tool->AllocPrefab(path, nullptr) : nullptr;
  });
  // The master data's database comes from its template: out of the master-data
  // bundle the start-up patched (or, with local resources, the resources built
  // into the application); the tool warns when it cannot be loaded.
  DesignTableLoader::BindDataSource([](const char* templatePath) -> std::shared_ptr<engine::TextAsset> {
    GPrefabTool* tool = GPrefabTool::Get();
    DesignDataInfo* info = tool ? tool->GetPrefab<DesignDataInfo>(templatePath) : nullptr;
    return info ? info->DBCData : nullptr;
  });
  // The network's login road: the launcher takes a repeated login over, the
  // reconnection starts from a lost connection, and the waiting shows the
  // platform's indicator on the login page.
  GNetBindings& net = NetBindings();
  net.launcherLoginAgain = [] {
    GLauncherGameMgr* launcher = GLauncherGameMgr::Get();
    return launcher && launcher->GameServerLoginAgain();
  };
  net.reconnect = [] {
    if (GAutoReconnectMgr* m = GAutoReconnectMgr::Get()) m->Reconnect();
  };
  net.isLoginMode = [] {
    GMainModeMgr* modes = GMainModeMgr::Get();
    return modes && modes->GetCurrentMode() == eModeType::Login;
  };
}
