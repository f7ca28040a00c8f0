#pragma once
// The weekday dungeon window's 3D background: the scene "Dungeon_Week" from
// the global template pool, placed far from the field, with its baked lights
// and its cut scene; the field's lighting is switched off while it shows.
//
// Contract: the field's environment setting found by the first Begin is kept
// until End re-applies the field's lighting and switches it back on, so a
// second Begin (the window uncovered) does not lose it. Main thread only.

#include "engine/Object.h"

class GEnvironmentSetting;
namespace engine {
class GameObject;
}  // namespace engine

class GUIDailyDungeonBGCtrl {
 public:
  static constexpr const char* kScene = "Dungeon_Week";

  engine::Ref<engine::GameObject> BGObject;
  engine::Ref<GEnvironmentSetting> m_CurrentEnv;

  void Begin();
  void End();
  void DisposeObject();
};
