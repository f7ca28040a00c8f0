/*
 * Turns a slash-separated resource name into a file on disk, and that file into a decoded asset. A
 * name must pass IsValidPath before FindFile appends the extensions of the requested kind in turn
 * and takes the first that exists; Load then reads the whole file and hands its bytes to
 * DecodeAsset. LoadAsync posts the same Load to the current engine, while scene names have their
 * own lookup with one fixed extension.
 */
#include "engine/Resources.h"

#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/File.h"

namespace engine {

std::string Resources::RootFolder() { return File::Combine(Application::dataPath(), kFolderName); }
std::string Resources::SceneFolder() { return File::Combine(Application::dataPath(), kSceneFolderName); }

bool Resources::IsValidPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound is inclusive so that a trailing slash is caught: for "a/" start reaches 2, the size,
  // and the empty last part is refused. For "a/b" start goes 0, 2, 4 and the loop ends.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

const std::vector<std::string>& Resources::ExtensionsFor(AssetKind kind) {
  static const std::vector<std::string> text = {"", ".bytes", ".txt"};
  static const std::vector<std::string> templ = {".prefab"};
  static const std::vector<std::string> texture = {".png", ".jpg", ".tga"};
  static const std::vector<std::string> audio = {".wav", ".ogg", ".mp3"};
  static const std::vector<std::string> manifest = {".manifest"};
  static const std::vector<std::string> any = {".prefab", ".png", ".jpg", ".tga", ".wav", ".ogg", ".mp3", "", ".bytes", ".txt"};
  switch (kind) {
    case AssetKind::Text: return text;
    case AssetKind::ObjectTemplate: return templ;
    case AssetKind::Texture: return texture;
    case AssetKind::AudioClip: return audio;
    case AssetKind::Manifest: return manifest;
    // Scene has no list here and falls through to the mixed one; built-in scenes are found by
    // FindSceneFile.
    case AssetKind::Scene:
    case AssetKind::Any: break;
  }
  return any;
}

std::optional<std::string> Resources::FindFile(std::string_view path) { return FindFile(path, AssetKind::Text); }

std::optional<std::string> Resources::FindFile(std::string_view path, AssetKind kind) {
  if (!IsValidPath(path) || Application::dataPath().empty()) return std::nullopt;
  std::string base = File::Combine(RootFolder(), path);
  for (const auto& ext : ExtensionsFor(kind)) {
    std::string candidate = base + ext;
    // With the empty extension the candidate is the bare path, which may name a folder; that must
    // not be returned as a file.
    if (File::Exists(candidate) && !File::DirectoryExists(candidate)) return candidate;
  }
  return std::nullopt;
}

std::shared_ptr<TextAsset> Resources::LoadTextAsset(std::string_view path) { return Load<TextAsset>(path); }

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetKind kind) {
  auto file = FindFile(path, kind);
  if (!file) return nullptr;
  auto bytes = File::ReadAllBytes(*file);
  // A file that was found but cannot be read gives null without a warning; only a decoding failure
  // is logged.
  if (!bytes) return nullptr;
  AssetKind actual = kind == AssetKind::Any ? KindOfExtension(ExtensionOf(*file)) : kind;
  size_t slash = path.rfind('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  std::string error;
  auto asset = DecodeAsset(actual, name, std::move(*bytes), &error);
  if (!asset) Console::Warning("resource '" + std::string(path) + "' cannot be read: " + error);
  return asset;
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string_view path, AssetKind kind) {
  auto request = std::make_shared<AssetRequest>();
  Engine* e = Engine::Current();
  if (!e) {
    // With no engine to post to, the request is finished at once, so a caller polling it does not
    // wait forever.
    request->Finish(nullptr);
    return request;
  }
  // The path is copied into a string because the caller's view may be gone when the task runs; the
  // captured request stays alive until then.
  e->Post([request, p = std::string(path), kind] { request->Finish(Load(p, kind)); });
  return request;
}

std::optional<std::string> Resources::FindSceneFile(std::string_view sceneName) {
  if (!IsValidPath(sceneName) || Application::dataPath().empty()) return std::nullopt;
  std::string file = File::Combine(SceneFolder(), std::string(sceneName) + ".scene");
  if (File::Exists(file)) return file;
  return std::nullopt;
}

}  // namespace engine
