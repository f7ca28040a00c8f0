#pragma once
// Flags that keep an engine object (a shader, a material, a mesh, a render
// texture) out of the editor's views and out of saved scenes.

namespace engine {

struct HideFlags {
  enum : int {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
  };
};

}  // namespace engine
