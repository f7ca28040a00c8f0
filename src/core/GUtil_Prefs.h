#pragma once
// The client's only way to the persistent preferences: each call forwards to the
// engine's preference operation of the same name and type.

#include <cstdint>
#include <string>

class GUtil_Prefs {
 public:
  enum class eTag : int32_t {
    UserID = 0,
    Attendance_VIP = 1,
    Attendance_Count = 2,
    Attendance_EventCount = 3,
    Attendance_Recevied = 4,
    Attendance_EventRecevied = 5,
  };
  static const char* const Names[4];

  static int GetInt(const std::string& key, int defaultValue);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // The key text of the tags 0 to 3; the empty text for a tag without one.
  static std::string GetName(eTag tag);
};
