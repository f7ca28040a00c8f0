#pragma once
// Resources built into the application: a folder of files shipped with it.
//
// Layout: every resource lives under the folder "Resources" directly inside the
// application's data folder (Application::dataPath()). A resource is named by its
// path relative to that folder, with "/" between folders and without the file's
// extension. Which files serve a path depends on the kind asked for, tried in
// this order:
//   Text            <path>, <path>.bytes, <path>.txt
//   ObjectTemplate  <path>.prefab
//   Texture         <path>.png, <path>.jpg, <path>.tga
//   AudioClip       <path>.wav, <path>.ogg, <path>.mp3
//   Any             <path>.prefab, then the texture, sound and text files
// so "Table/Table" is served by <dataPath>/Resources/Table/Table.bytes. A loaded
// asset carries the last part of the path as its name ("Table"). An asset asked
// for as Any gets the kind of the file that served it.
//
// Scenes built into the application are scene templates in the folder "Scenes"
// of the data folder: the scene "LauncherGame" is <dataPath>/Scenes/LauncherGame.scene.
//
// Paths are checked before they reach the disk: an empty path, an absolute one,
// a "\" separator, a NUL, an empty, "." or ".." part is refused (null), so a
// resource name can never reach outside the folder. A resource that is not there
// gives null as well; Load never logs (its callers say what was missing and why),
// except for a file that exists but cannot be decoded (a console warning with the
// reason).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"

namespace engine {

class Resources {
 public:
  static constexpr const char* kFolderName = "Resources";
  static constexpr const char* kSceneFolderName = "Scenes";
  static constexpr const char* kExtensions[] = {"", ".bytes", ".txt"};

  // <dataPath>/Resources
  static std::string RootFolder();
  // <dataPath>/Scenes
  static std::string SceneFolder();
  // True when the path is a well-formed resource path (see above).
  static bool IsValidPath(std::string_view path);
  // The file that serves the path as a text asset, or nothing when the path is
  // refused or no file serves it.
  static std::optional<std::string> FindFile(std::string_view path);
  // The file that serves the path for an asset of the kind.
  static std::optional<std::string> FindFile(std::string_view path, AssetKind kind);
  // The extensions tried for a kind, in order.
  static const std::vector<std::string>& ExtensionsFor(AssetKind kind);

  // The text asset at the path, or null.
  static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path);
  // The asset of the kind at the path, or null.
  static std::shared_ptr<Asset> Load(std::string_view path, AssetKind kind = AssetKind::Any);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path, T::kKind));
  }
  // Loads in the next frame step; the request's asset is null when it failed.
  static std::shared_ptr<AssetRequest> LoadAsync(std::string_view path, AssetKind kind = AssetKind::Any);
  // Unloads the assets nothing references. Loaded assets live exactly as long as
  // the shared pointers of their users, and nothing is cached here, so this has
  // nothing left to free; it exists for the callers that ask for it.
  static void UnloadUnusedAssets() {}

  // The file of a built-in scene, or nothing.
  static std::optional<std::string> FindSceneFile(std::string_view sceneName);
};

}  // namespace engine
