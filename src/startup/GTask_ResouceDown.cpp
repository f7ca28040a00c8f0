#include "startup/GTask_ResouceDown.h"

#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_ResouceDown::_DoTask() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  const GAssetBundlePatchInfo::FileGroup resources = mgr->m_PatchInfo.m_Resource;
  const GAssetBundlePatchInfo::FileGroup stages = mgr->m_PatchInfo.m_Stage;
  mgr->m_PatchTotalCount = static_cast<int32_t>(resources.size() + stages.size());
  mgr->m_PatchTotalSize = mgr->m_PatchInfo.m_TotalPatchSize;
  mgr->OnStartPatch();
  for (const auto* group : {&resources, &stages}) {
    const bool isScene = group == &stages;
    for (const auto& [name, info] : *group) {
      if (name.empty()) continue;
      std::shared_ptr<engine::Waitable> op = mgr->Pacth(name, info.m_Size, isScene);
      if (op) co_await engine::WaitFor{op};
    }
  }
  co_await engine::NextFrame{};
}
