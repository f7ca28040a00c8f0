/*
 * Forwards preference reads and writes to the engine's PlayerPrefs, keeping no state of its own,
 * and turns a tag into the key text those calls take.
 */
#include "core/GUtil_Prefs.h"

#include "engine/PlayerPrefs.h"

// Indexed by the numeric value of eTag, so the order must follow the enumeration: tag 2 gives
// "Attendance_Count". Giving another tag a key means raising this size and the bound in GetName
// together.
const char* const GUtil_Prefs::Names[4] = {"USER_ID", "Attendance_VIP", "Attendance_Count", "Attendance_EventCount"};

int GUtil_Prefs::GetInt(const std::string& key, int d) { return engine::PlayerPrefs::GetInt(key, d); }
void GUtil_Prefs::SetInt(const std::string& key, int v) { engine::PlayerPrefs::SetInt(key, v); }
float GUtil_Prefs::GetFloat(const std::string& key, float d) { return engine::PlayerPrefs::GetFloat(key, d); }
void GUtil_Prefs::SetFloat(const std::string& key, float v) { engine::PlayerPrefs::SetFloat(key, v); }
std::string GUtil_Prefs::GetString(const std::string& key, const std::string& d) {
  return engine::PlayerPrefs::GetString(key, d);
}
void GUtil_Prefs::SetString(const std::string& key, const std::string& v) { engine::PlayerPrefs::SetString(key, v); }
bool GUtil_Prefs::HasKey(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }
void GUtil_Prefs::DeleteKey(const std::string& key) { engine::PlayerPrefs::DeleteKey(key); }
void GUtil_Prefs::DeleteAll() { engine::PlayerPrefs::DeleteAll(); }
void GUtil_Prefs::Save() { engine::PlayerPrefs::Save(); }

std::string GUtil_Prefs::GetName(eTag tag) {
  auto i = static_cast<int32_t>(tag);
  // Tags 4 and 5 have no key text; asking for one is a caller error, answered with "".
  if (i < 0 || i >= 4) return std::string();
  return Names[i];
}
