/*
 * Start allocates the training room's 3D set from the global pool and initialises its view, and
 * Update then turns arrow keys into steps of that view. The two share m_Info, which stays empty
 * when Start fails.
 */
#include "ui/devtools/GTrainSceneTester.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "startup/GGlobalPool.h"
#include "startup/GPathUtil.h"
#include "ui/stage/train/GTrainModeRenderInfo.h"

void GTrainSceneTester::Start() {
  GPathUtil* paths = GPathUtil::Get();
  GGlobalPool* pool = GGlobalPool::Get();
  engine::GameObject* set =
      paths && pool ? pool->AllocItem(paths->BuildUI3dResPath("Mode_Train_3DBG"), nullptr) : nullptr;
  if (!set) {
    GLog::LogWarning("TargetObj is Null");
    return;
  }
  GTrainModeRenderInfo* view = set->GetComponentInChildren<GTrainModeRenderInfo>(true);
  if (!view) {
    GLog::LogWarning("GTrainModeRenderInfo is Null");
    return;
  }
  view->Initalize(0);
  // Stored only after the view is initialised, so Update never steps a set that failed to load.
  m_Info.Reset(set);
}

void GTrainSceneTester::Update() {
  engine::GameObject* set = m_Info.Get();
  if (!set) return;
  GTrainModeRenderInfo* view = set->GetComponentInChildren<GTrainModeRenderInfo>(true);
  if (!view) return;
  // GetKeyDown is true only in the frame of the press, so holding a key makes one step.
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) view->MoveBackword();
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) view->MoveToward();
}
