/*
 * Stores records as text in three layers: SaveRecord and LoadRecord convert between a record and
 * JSON, SaveText and LoadText move that text to and from disk, and GetFullPath decides the path
 * for both directions. Since saving and loading build the path from the same cleaned name, a
 * record is found again under the name it was saved with. No state is kept between calls.
 */
#include "core/GLocalFile.h"

#include "core/codec/ProtoJson.h"

#include <algorithm>

#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/File.h"

namespace {

// The text before the last "/", or "" when there is none.
std::string CutAtLastSlash(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// Other characters are dropped, not replaced, so "a.b" and "ab" name the same file, and a name
// such as "../" comes out empty.
std::string SafeName(std::string_view filename) {
  std::string out;
  for (char c : filename)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
      out.push_back(c);
  return out;
}

std::string Folder() {
  using engine::Application;
  switch (Application::platform()) {
    case engine::RuntimePlatform::IPhonePlayer: {
      const std::string& data = Application::dataPath();  // <container>/<app>.app/Data
      std::string_view app(data);
      // Takes off "/Data", the last five characters; the cut below then drops the app folder, so
      // "/c/x.app/Data" leads to "/c". The minimum matters because removing more than the view
      // holds is undefined.
      app.remove_suffix(std::min<size_t>(5, app.size()));
      return engine::File::Combine(CutAtLastSlash(app), "Documents");
    }
    case engine::RuntimePlatform::Android: return CutAtLastSlash(Application::persistentDataPath());
    default: return CutAtLastSlash(Application::dataPath());
  }
}

}  // namespace

std::string GLocalFile::GetFullPath(std::string_view filename) {
  std::string name = SafeName(filename);
  if (name.empty()) return {};
  return engine::File::Combine(Folder(), name + m_ExtText);
}

bool GLocalFile::SaveText(std::string_view filename, std::string_view text) {
  // Refused here because LoadText treats an empty file as a failure.
  if (text.empty()) return false;
  std::string path = GetFullPath(filename);
  if (path.empty()) {
    GLog::LogWarning("file write fail. {0}", "no usable file name");
    return false;
  }
  std::string folder = engine::File::ParentDirectory(path);
  if (!folder.empty() && !engine::File::DirectoryExists(folder)) {
    GLog::LogWarning("file write fail. {0}", "no folder " + folder);
    return false;
  }
  if (!engine::File::WriteAllBytesAtomic(path, text)) {
    GLog::LogWarning("file write fail. {0}", "cannot write " + path);
    return false;
  }
  return true;
}

std::optional<std::string> GLocalFile::LoadText(std::string_view filename) {
  std::string path = GetFullPath(filename);
  if (path.empty() || !engine::File::Exists(path)) return std::nullopt;
  std::optional<std::string> text = engine::File::ReadAllBytes(path);
  if (!text) {
    GLog::LogWarning("file open fail. {0}", "cannot read " + path);
    return std::nullopt;
  }
  if (text->empty()) {
    GLog::LogWarning("file open fail. {0}", path);
    return std::nullopt;
  }
  return text;
}

bool GLocalFile::Delete(std::string_view filename) {
  std::string path = GetFullPath(filename);
  if (path.empty()) return false;
  engine::File::Delete(path);
  return !engine::File::Exists(path);
}

void GLocalFile::WarnParse(const std::string& error) { GLog::LogWarning("{0}", error); }

bool GLocalFile::SaveRecord(std::string_view filename, const protojson::Type& type, const void* data) {
  std::string text;
  // The cast is unchecked: the description must be that of a record, and the data must point to an
  // object of that same kind.
  protojson::WriteRecord(text, static_cast<const protojson::RecordType&>(type), data, protojson::WriteOptions{});
  return SaveText(filename, text);
}

bool GLocalFile::LoadRecord(std::string_view filename, const protojson::Type& type, void* fresh) {
  std::optional<std::string> text = LoadText(filename);
  if (!text) return false;
  std::string error;
  switch (protojson::ReadRecord(*text, static_cast<const protojson::RecordType&>(type), fresh, &error)) {
    case protojson::ReadStatus::Record: return true;
    case protojson::ReadStatus::NoRecord: return false;
    case protojson::ReadStatus::Error: break;
  }
  // Only a parse error gets here; a text without a record has already returned false with no
  // warning.
  WarnParse(error);
  return false;
}
