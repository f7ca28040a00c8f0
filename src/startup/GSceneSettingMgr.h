#pragma once
// The one place that knows which scenes of the current field were loaded by
// name (the field map, the mode scene, cinema scenes), in the order recorded,
// each once. It also finds, across every loaded scene and inactive objects
// included, the cut scenes of the cutscene sequencer and the environment
// settings, and switches between the field's own environment and the cut-scene
// one. Lookups are built anew on every call. Names compare exactly.
//
// Life: a plain singleton for the run; the name list is emptied at the start of
// every field load. Main thread only.

#include <string>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/Object.h"

namespace engine {
class Cutscene;
}
class GEnvironmentSetting;

class GSceneSettingMgr : public GSingletoneByClass<GSceneSettingMgr> {
 public:
  void Clear() { m_LoadedSceneList.clear(); }
  // False when the name is listed already (the list is unchanged).
  bool AddSceneName(const std::string& sceneName);
  bool IsLoadedScene(const std::string& sceneName) const;
  void RemoveLoadedScene(const std::string& sceneName);
  const std::vector<std::string>& GetLoadedSceneList() const { return m_LoadedSceneList; }

  // The cut scenes of the loaded scenes, in scene and object order.
  std::vector<engine::Cutscene*> FindCutScene() const;
  // The first phase cut scene (not a cinema) / cinema cut scene with the id, or none.
  engine::Cutscene* GetPhaseCutScene(int id) const;
  engine::Cutscene* GetCinemaCutScene(int id) const;
  // The environment settings of the loaded scenes, in scene and object order.
  std::vector<GEnvironmentSetting*> FindeEnvironment() const;
  // Applies the field's own settings (the cut-scene ones are hidden), or the
  // cut-scene settings (the others hidden). The last one applied stays
  // current; with none to apply the current one stays as it was.
  void SetSceneEnvironment();
  void SetCutSceneEnvironment();
  GEnvironmentSetting* GetCurrentSettting() const;

 private:
  friend class GSingletoneByClass<GSceneSettingMgr>;
  GSceneSettingMgr() = default;
  void ApplyEnvironment(bool cutScene);

  std::vector<std::string> m_LoadedSceneList;
  engine::Ref<GEnvironmentSetting> m_CurrentSetting;
};
