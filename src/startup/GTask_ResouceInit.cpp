#include "startup/GTask_ResouceInit.h"

#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_ResouceInit::_DoTask() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  const GAssetBundlePatchInfo::FileGroup resources = mgr->m_PatchInfo.m_Resource;
  for (const auto& [name, info] : resources) {
    if (name.empty()) continue;
    std::shared_ptr<engine::Waitable> op = mgr->Pacth(name, info.m_Size, false);
    if (op) co_await engine::WaitFor{op};
  }
  co_await engine::NextFrame{};
}
