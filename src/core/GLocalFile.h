#pragma once
// Small records of the client kept on the device as JSON text files with the
// extension ".glf" (the saved sort choices "LocalSort", the per-account
// attendance record "LoginID_<id>").
//
// Where the files lie depends on the platform: on Android beside the persistent
// data folder (in its parent), on iOS in the application container's
// "Documents" folder, elsewhere in the parent of the data folder. A file name
// keeps only ASCII letters, digits, "_" and "-", so no name can lead elsewhere.
//
// A file holds one record written by the message-body rules (compact JSON,
// every member, enumerations as integers, dates in the "\/Date(" form); members
// missing from the file keep their initial values. Files are replaced
// atomically (a temporary file, then a rename), so a crash mid-write leaves the
// old record. The folder is not created. Nothing throws: failures give false or
// no record, with a warning; Load of a file that is not there gives no record
// silently, and callers then start a fresh one.

#include <optional>
#include <string>
#include <string_view>

// The message-body codec (core/codec/ProtoJson.h), whose record kinds the
// callers of Save and Load bring along.
namespace protojson {
class Type;
template <class T>
struct TypeHolder;
}  // namespace protojson

class GLocalFile {
 public:
  static constexpr const char* m_ExtText = ".glf";

  // The full path of a file name ("" when nothing of the name is left).
  static std::string GetFullPath(std::string_view filename);

  // Writes the record; false (with a warning) when that fails.
  template <class T>
  static bool Save(std::string_view filename, const T& data) {
    return SaveRecord(filename, protojson::TypeHolder<T>::Get(), &data);
  }

  // The saved record, or none: no file (silently), an unreadable, empty or
  // broken file (with a warning).
  template <class T>
  static std::optional<T> Load(std::string_view filename) {
    T out{};
    if (!LoadRecord(filename, protojson::TypeHolder<T>::Get(), &out)) return std::nullopt;
    return out;
  }

  // Removes the file; true when no such file is left.
  static bool Delete(std::string_view filename);

  // The text steps of Save and Load: an empty text writes nothing and fails; a
  // missing file gives none silently, an unreadable or empty one none with a
  // warning.
  static bool SaveText(std::string_view filename, std::string_view text);
  static std::optional<std::string> LoadText(std::string_view filename);

 private:
  // The record steps over a record kind's description; `fresh` is a new record
  // that Load fills (members missing from the file keep their values).
  static bool SaveRecord(std::string_view filename, const protojson::Type& type, const void* data);
  static bool LoadRecord(std::string_view filename, const protojson::Type& type, void* fresh);
  static void WarnParse(const std::string& error);
};
