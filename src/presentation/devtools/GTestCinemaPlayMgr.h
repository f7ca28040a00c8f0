#pragma once
// A developer test (built with the developer tools only): loads a cut-scene
// scene, plays one of its cut scenes for a fixed time with the game camera
// off, and unloads the scene again, the scene's own environment and camera
// back afterwards. Nothing in the client calls it; a developer does.

#include <cstdint>
#include <string>

#include "core/GSingletoneByComponent.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Cutscene;
}

class GTestCinemaPlayMgr : public GSingletoneByComponent<GTestCinemaPlayMgr> {
 public:
  std::string m_SceneName;
  int32_t m_CutsceneID = 0;
  engine::Ref<engine::Cutscene> m_Cutscene;
  int32_t m_Duration = 0;  // seconds

  // Plays cut scene `id` of the scene `sceneName` for `duration` seconds;
  // nothing more when that scene is loaded already.
  void PlayCinema(const std::string& sceneName, int32_t id, int32_t duration);

 private:
  void OnPreLoadComplete();
  engine::Routine StopCinemaLater();
};
