#pragma once
// Resources built into the application: a folder of files shipped with it.
//
// Layout: every resource lives under the folder "Resources" directly inside the
// application's data folder (Application::dataPath()). A resource is named by its
// path relative to that folder, with "/" between folders and without the file's
// extension: the path "Table/Table" is served by the first of
//   <dataPath>/Resources/Table/Table
//   <dataPath>/Resources/Table/Table.bytes
//   <dataPath>/Resources/Table/Table.txt
// that exists as a regular file. A loaded text asset carries the last part of
// the path as its name ("Table") and the file's bytes unchanged.
//
// Paths are checked before they reach the disk: an empty path, an absolute one,
// a "\" separator, an empty, "." or ".." part is refused (null), so a resource
// name can never reach outside the folder. A resource that is not there gives
// null as well; Load never logs (its callers say what was missing and why).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Raw bytes with a name, as shipped (text or binary alike).
struct TextAsset {
  std::string name;
  std::string bytes;

  const std::string& text() const { return bytes; }
};

class Resources {
 public:
  static constexpr const char* kFolderName = "Resources";
  static constexpr const char* kExtensions[] = {"", ".bytes", ".txt"};

  // <dataPath>/Resources
  static std::string RootFolder();
  // True when the path is a well-formed resource path (see above).
  static bool IsValidPath(std::string_view path);
  // The file that serves the path, or nothing when the path is refused or no
  // file serves it.
  static std::optional<std::string> FindFile(std::string_view path);
  // The text asset at the path, or null.
  static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path);
};

}  // namespace engine
