/*
 * Shows the train room set on its own: Start takes the set from the global pool and has it
 * initialised, and Update turns the left and right arrow keys into moves of the room.
 */
#include "presentation/devtools/GTrainSceneTester.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "startup/GGlobalPool.h"
#include "startup/GPathUtil.h"

void GTrainSceneTester::Start() {
  GPathUtil* paths = GPathUtil::Get();
  GGlobalPool* pool = GGlobalPool::Get();
  engine::GameObject* set =
      paths && pool ? pool->AllocItem(paths->BuildUI3dResPath("Mode_Train_3DBG"), nullptr) : nullptr;
  if (!set) {
    GLog::LogWarning("TargetObj is Null");
    return;
  }
  if (!GSeams::StageWindows().TrainRoomInitalize(set, 0)) {
    GLog::LogWarning("GTrainModeRenderInfo is Null");
    return;
  }
  // Stored only after initialisation succeeds, so Update ignores the keys after a failed start.
  m_Info.Reset(set);
}

void GTrainSceneTester::Update() {
  engine::GameObject* set = m_Info.Get();
  if (!set) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) GSeams::StageWindows().TrainRoomMoveBackword(set);
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) GSeams::StageWindows().TrainRoomStepOn(set);
}
