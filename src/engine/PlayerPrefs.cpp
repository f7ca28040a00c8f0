/*
 * Keeps typed preferences in a map and moves them to and from a JSON file. The constructor loads
 * the file, the setters go through Set, which marks the store dirty only on a real change, and
 * Save writes the whole map if it is dirty. A value keeps the type it was set with, in memory and
 * in the file, and getters do not convert. The PlayerPrefs functions forward to the store of the
 * running engine, or to one in memory when no engine runs.
 */
#include "engine/PlayerPrefs.h"

#include <boost/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/File.h"

namespace engine {

namespace json = boost::json;

// File format: {"version":1,"values":{"<key>":{"int":5}|{"float":1.5}|{"string":"x"}}}
// A float that JSON has no number for is written as the text "Infinity",
// "-Infinity" or "NaN", so that the file stays JSON.

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// The least double that rounds to an infinite float; below it the largest float
// (a written largest float may read back a little above it).
constexpr double kFloatOverflow = 0x1.ffffffp+127;

// Widening a float to double is exact: 0.1f is written as about 0.10000000149, which narrows back
// to the same float.
json::value FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(f);
}

// The inverse of FloatToJson. Gives nothing for other texts and types, so Load can skip such an
// entry.
std::optional<float> FloatFromJson(const json::value& v) {
  if (v.is_number()) {
    const double d = v.to_number<double>();
    // Beyond the float range (1e39, say) is infinite, as the value it stands for.
    if (std::fabs(d) >= kFloatOverflow) return d > 0 ? kInf : -kInf;
    return static_cast<float>(d);
  }
  if (!v.is_string()) return std::nullopt;
  const json::string& s = v.get_string();
  if (s == "Infinity") return kInf;
  if (s == "-Infinity") return -kInf;
  if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
  return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string filePath) : m_path(std::move(filePath)) { Load(); }

// Writes to m_values directly, not through Set, so loading leaves the store not dirty and causes
// no write.
void PreferenceStore::Load() {
  m_values.clear();
  // An empty path means a store in memory only. It and a missing file leave the store empty
  // without a warning.
  if (m_path.empty() || !File::Exists(m_path)) return;
  auto bytes = File::ReadAllBytes(m_path);
  if (!bytes) {
    Console::Warning("preferences: cannot read " + m_path + "; starting with defaults");
    return;
  }
  boost::system::error_code ec;
  json::parse_options opts;
  opts.allow_invalid_utf8 = true;  // keys are whatever the game stored
  json::value root = json::parse(*bytes, ec, {}, opts);
  // Points into `root`, which must stay alive until the loop below is done. It stays null for a
  // parse error and for a missing or misshapen "values", so one test covers them.
  const json::object* values = nullptr;
  if (!ec && root.is_object()) {
    if (auto* v = root.as_object().if_contains("values"); v && v->is_object()) values = &v->as_object();
  }
  if (!values) {
    Console::Warning("preferences: " + m_path + " is corrupt; starting with defaults");
    return;
  }
  for (const auto& [key, entry] : *values) {
    if (!entry.is_object()) continue;
    const auto& o = entry.as_object();
    // The member name decides the type, tried in the order int, float, string. An entry with no
    // usable member is skipped, and the others still load.
    if (auto* i = o.if_contains("int"); i && i->is_int64()) {
      m_values[std::string(key)] = static_cast<int>(i->as_int64());
    } else if (auto* f = o.if_contains("float"); f && FloatFromJson(*f)) {
      m_values[std::string(key)] = *FloatFromJson(*f);
    } else if (auto* s = o.if_contains("string"); s && s->is_string()) {
      m_values[std::string(key)] = std::string(s->as_string());
    }
  }
}

bool PreferenceStore::Save() {
  if (!m_dirty) return true;
  if (m_path.empty()) {
    // With nowhere to write, the change counts as saved, so IsDirty does not stay true for good.
    m_dirty = false;
    return true;
  }
  json::object values;
  for (const auto& [key, v] : m_values) {
    json::object e;
    if (auto* i = std::get_if<int>(&v))
      e["int"] = *i;
    else if (auto* f = std::get_if<float>(&v))
      e["float"] = FloatToJson(*f);
    else
      e["string"] = std::get<std::string>(v);
    values[key] = std::move(e);
  }
  json::object root;
  root["version"] = 1;
  root["values"] = std::move(values);
  if (!File::WriteAllBytesAtomic(m_path, json::serialize(root))) {
    Console::Warning("preferences: cannot write " + m_path);
    // The store stays dirty, so a later Save tries again.
    return false;
  }
  m_dirty = false;
  return true;
}

// A value of another type counts as missing: after SetFloat("volume", 1), GetInt("volume", 5)
// gives 5. GetFloat and GetString follow the same rule.
int PreferenceStore::GetInt(const std::string& key, int def) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return def;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}
float PreferenceStore::GetFloat(const std::string& key, float def) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return def;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}
std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return def;
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}
void PreferenceStore::Set(const std::string& key, Value v) {
  auto it = m_values.find(key);
  // Variants are equal only if type and value both match, so replacing int 1 by float 1 is a
  // change. NaN never equals itself, so setting it again marks the store dirty each time.
  if (it != m_values.end() && it->second == v) return;
  m_values[key] = std::move(v);
  m_dirty = true;
}
void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool PreferenceStore::HasKey(const std::string& key) const { return m_values.count(key) != 0; }
void PreferenceStore::DeleteKey(const std::string& key) {
  // erase returns the number of removed entries; deleting an unknown key causes no write.
  if (m_values.erase(key)) m_dirty = true;
}
void PreferenceStore::DeleteAll() {
  // Has to come before clear(), which would hide that there was something to delete.
  if (!m_values.empty()) m_dirty = true;
  m_values.clear();
}

// Looks up the engine on each call, so a change of engine is followed. Without one, a single store
// with no path takes the values; they last for the process, reach no file and are not carried over
// to an engine's store.
static PreferenceStore* P() {
  Engine* e = Engine::Current();
  if (!e) {
    static PreferenceStore detached{std::string()};
    return &detached;
  }
  return &e->prefs();
}

int PlayerPrefs::GetInt(const std::string& key, int def) { return P()->GetInt(key, def); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return P()->GetFloat(key, def); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) { return P()->GetString(key, def); }
void PlayerPrefs::SetInt(const std::string& key, int value) { P()->SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { P()->SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { P()->SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return P()->HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { P()->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { P()->DeleteAll(); }
// Drops the result of the store's Save; a failed write shows only as the console warning.
void PlayerPrefs::Save() { P()->Save(); }

}  // namespace engine
