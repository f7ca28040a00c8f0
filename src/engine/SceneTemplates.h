#pragma once
// Scenes built from scene templates: the scene provider the engine installs.
//
// A scene named N is built, in this order, from the scene N of a loaded asset
// bundle (an entry ".../N.scene"), or from the built-in scene file
// <dataPath>/Scenes/N.scene (see Resources.h). Registered builders take
// precedence over both (SceneManager).

namespace engine {

class SceneManager;

void InstallSceneTemplateProvider(SceneManager& scenes);

}  // namespace engine
