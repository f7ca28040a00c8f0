/*
 * Creates a bolt from an effect template under this manager's own transform and hands it the
 * lifetime and the targets. Nothing is created until the target count and both helpers have been
 * checked.
 */
#include "presentation/effects/GLineFxMgr.h"

#include "engine/fx/LightningBoltPath.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"

engine::GameObject* GLineFxMgr::FxStart(const std::string& name, const std::vector<engine::GameObject*>& listTarget,
                                        float durationTime) {
  if (listTarget.size() < 2) return nullptr;
  GPathUtil* paths = GPathUtil::Get();
  GPrefabTool* tool = GPrefabTool::Get();
  if (!paths || !tool) return nullptr;
  auto* bolt = tool->AllocPrefab<engine::LightningBoltPath>(paths->BuildEffectPath(name), transform());
  if (!bolt) return nullptr;
  bolt->lifetime = durationTime;
  // Targets are appended in the caller's order, so that order decides how the line runs from one
  // to the next.
  for (engine::GameObject* target : listTarget) bolt->pathList.emplace_back(target);
  return bolt->gameObject();
}
