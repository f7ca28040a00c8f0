#include "engine/Resources.h"

#include "engine/Application.h"
#include "engine/File.h"

namespace engine {

std::string Resources::RootFolder() { return File::Combine(Application::dataPath(), kFolderName); }

bool Resources::IsValidPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> Resources::FindFile(std::string_view path) {
  if (!IsValidPath(path) || Application::dataPath().empty()) return std::nullopt;
  std::string base = File::Combine(RootFolder(), path);
  for (const char* ext : kExtensions) {
    std::string candidate = base + ext;
    if (File::Exists(candidate)) return candidate;
  }
  return std::nullopt;
}

std::shared_ptr<TextAsset> Resources::LoadTextAsset(std::string_view path) {
  auto file = FindFile(path);
  if (!file) return nullptr;
  auto bytes = File::ReadAllBytes(*file);
  if (!bytes) return nullptr;
  auto asset = std::make_shared<TextAsset>();
  size_t slash = path.rfind('/');
  asset->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  asset->bytes = std::move(*bytes);
  return asset;
}

}  // namespace engine
