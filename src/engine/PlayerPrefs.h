#pragma once
// Persistent key-value preferences (int, float, string).
//
// Kept in memory and written to "prefs.json" in the persistent data folder by
// `Save()`, at the end of every frame in which something changed, and at shut-down.
// A write goes to a temporary file that then replaces the old one, so a crash never
// leaves a half-written file. A missing or corrupt file gives empty preferences and
// a warning. Keys may hold any characters. A float that JSON has no number for
// (infinite, NaN) is kept as a text, so the file always stays readable.

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  explicit PreferenceStore(std::string filePath);

  int GetInt(const std::string& key, int defaultValue) const;
  float GetFloat(const std::string& key, float defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes when something changed; returns false (with a warning) on failure.
  bool Save();
  bool IsDirty() const { return m_dirty; }
  const std::string& FilePath() const { return m_path; }

 private:
  void Load();
  void Set(const std::string& key, Value v);

  std::string m_path;
  std::map<std::string, Value> m_values;
  bool m_dirty = false;
};

// Static access to the running engine's preferences.
class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
