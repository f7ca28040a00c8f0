#pragma once
// Loads a field's map scene (single, from its own bundle) and the mode's scene
// (additive, from "preprocess.map"), records both names with the scene
// settings, and sets up the game camera from the field's row. Field id 0 loads
// only the mode scene, single (character selection). A field id without a row
// loads nothing. With local resources the scenes built into the application
// are loaded at once, by the same names.
//
// Progress parts: 0.7 after the map, 0.9 after the mode scene, 1.0 at the end
// (field 0: 1.0 only).

#include <cstdint>
#include <string>

#include "core/GTask_Base.h"
#include "startup/eModeType.h"

class GTask_AssetBundleLoadingField : public GTask_Base {
 public:
  static constexpr const char* kModeSceneBundle = "preprocess.map";

  GTask_AssetBundleLoadingField(int32_t fieldId, eModeType modeType) : m_FieldID(fieldId), m_ModeType(modeType) {}

  engine::Routine _DoTask() override;
  std::string DebugString() override;

  // The bundle of a scene: its name in lower case + ".map".
  static std::string SceneBundleName(const std::string& sceneName);
  // Loads a scene from its bundle (or, with local resources, from the
  // application at once) and records its name once the load has ended.
  static engine::Routine LoadScene(std::string bundleName, std::string sceneName, bool isAdditive);

  int32_t m_FieldID = 0;
  eModeType m_ModeType = eModeType::None;

 private:
  void Report(float part);
};
