/*
 * Turns the text of a patch list into groups of bundle entries and back, and finds entries by
 * bundle name. Reading fills a local object and hands it to the caller only after the last check
 * has passed, so a refused text leaves the caller's list as it was. The small readers and writers
 * at the top serve one group at a time, and reading and writing share one table of group keys.
 * Lookups scan the groups in stored order and return the first match.
 */
#include "startup/GAssetBundlePatchInfo.h"

#include <boost/json.hpp>

namespace json = boost::json;

namespace {

// FromJson and ToJson pair this table by index with their own arrays of group pointers, so the
// order here and in both arrays must change together.
const char* const kGroupKeys[] = {"m_MDB", "m_Resource", "m_Stage", "m_Lobby"};

// Takes integers only: 10 is read, while 10.0 or 1e3 parses as a double and is refused. On false,
// out keeps its value.
bool ReadInt64(const json::value& v, int64_t& out) {
  if (v.is_int64()) out = v.get_int64();
  else if (v.is_uint64() && v.get_uint64() <= static_cast<uint64_t>(INT64_MAX)) out = static_cast<int64_t>(v.get_uint64());
  else return false;
  return true;
}

// A missing or null group succeeds and stays empty. On failure out may hold the entries read so
// far, which does no harm because FromJson then drops its whole local object.
bool ReadGroup(const json::value* v, const char* key, GAssetBundlePatchInfo::FileGroup& out, std::string& why) {
  out.clear();
  if (!v || v->is_null()) return true;
  if (!v->is_object()) {
    why = std::string(key) + " is not an object";
    return false;
  }
  for (const auto& kv : v->get_object()) {
    std::string name(kv.key());
    if (!GAssetBundlePatchInfo::IsValidBundleName(name)) {
      why = std::string(key) + ": bad bundle name '" + name + "'";
      return false;
    }
    if (!kv.value().is_object()) {
      why = std::string(key) + ": entry '" + name + "' is not an object";
      return false;
    }
    const auto& o = kv.value().get_object();
    GAssetBundlePatchInfo::GFileInfo info;
    // The order inside the condition matters: ReadInt64 first stores the number, then the sign is
    // tested. So -1 is stored and refused, 0 passes, and an entry without m_Size keeps the default
    // 0.
    if (const auto* s = o.if_contains("m_Size"); s && (!ReadInt64(*s, info.m_Size) || info.m_Size < 0)) {
      why = std::string(key) + ": m_Size of '" + name + "' is not a size";
      return false;
    }
    if (const auto* h = o.if_contains("m_Hash")) {
      if (!h->is_string()) {
        why = std::string(key) + ": m_Hash of '" + name + "' is not a string";
        return false;
      }
      info.m_Hash.assign(h->get_string().data(), h->get_string().size());
    }
    // The name is moved only here, since the error texts above still need it.
    out.emplace_back(std::move(name), std::move(info));
  }
  return true;
}

// Indented JSON writing: the library writes compact text only.
void Indent(std::string& out, int depth) {
  // The line break comes before the spaces, so a call ends the current line and starts the next:
  // depth 2 gives a newline and four spaces.
  out.push_back('\n');
  out.append(static_cast<size_t>(depth) * 2, ' ');
}

// The serializer adds the quotes and escapes special characters, so names and hashes can't break
// the JSON around them.
void WriteString(std::string& out, std::string_view s) { out += json::serialize(json::string(s)); }

// Here depth is the level of the line that holds the group's key: entries go one level deeper,
// their fields two, and the closing brace returns to depth.
void WriteGroup(std::string& out, const GAssetBundlePatchInfo::FileGroup& g, int depth) {
  if (g.empty()) {
    out += "{}";
    return;
  }
  out.push_back('{');
  for (size_t i = 0; i < g.size(); ++i) {
    Indent(out, depth + 1);
    WriteString(out, g[i].first);
    out += ": {";
    Indent(out, depth + 2);
    out += "\"m_Size\": " + std::to_string(g[i].second.m_Size) + ",";
    Indent(out, depth + 2);
    out += "\"m_Hash\": ";
    WriteString(out, g[i].second.m_Hash);
    Indent(out, depth + 1);
    out.push_back('}');
    // JSON allows no comma after the last entry.
    if (i + 1 < g.size()) out.push_back(',');
  }
  Indent(out, depth);
  out.push_back('}');
}

}  // namespace

// The result points into the group itself, so it is valid only until that vector is changed or
// destroyed.
const GFileInfo* GAssetBundlePatchInfo::Find(const FileGroup& group, std::string_view bundleName) {
  for (const auto& [n, info] : group)
    if (n == bundleName) return &info;
  return nullptr;
}

const GFileInfo* GAssetBundlePatchInfo::FindInContentGroups(std::string_view bundleName) const {
  if (const auto* f = Find(m_Resource, bundleName)) return f;
  if (const auto* f = Find(m_Stage, bundleName)) return f;
  return Find(m_Lobby, bundleName);
}

// m_MDB is asked first, so a name present in both m_MDB and m_Stage yields the m_MDB entry.
const GFileInfo* GAssetBundlePatchInfo::FindAny(std::string_view bundleName) const {
  if (const auto* f = Find(m_MDB, bundleName)) return f;
  return FindInContentGroups(bundleName);
}

// In a list read by FromJson an empty result means the key is absent, because an empty value is
// refused there.
std::string GAssetBundlePatchInfo::GetDifferentPack(std::string_view key) const {
  for (const auto& [k, v] : m_DifferentPack)
    if (k == key) return v;
  return {};
}

// Allows 1 to 255 ASCII characters. Slashes are outside the set and a leading dot is refused,
// which rules out "." and "..", while "a..b" passes.
bool GAssetBundlePatchInfo::IsValidBundleName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool GAssetBundlePatchInfo::FromJson(std::string_view text, GAssetBundlePatchInfo& out, std::string* error) {
  std::string why;
  // Always returns false, so a check can report and leave in one statement. The caller may pass a
  // null error.
  auto fail = [&](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  boost::system::error_code ec;
  // With an error code passed in, bad syntax is reported through ec instead of an exception.
  json::value doc = json::parse(json::string_view(text.data(), text.size()), ec);
  if (ec) return fail("not valid JSON: " + ec.message());
  if (!doc.is_object()) return fail("not a JSON object");
  const auto& o = doc.get_object();
  GAssetBundlePatchInfo info;
  if (const auto* t = o.if_contains("m_TotalPatchSize");
      t && (!ReadInt64(*t, info.m_TotalPatchSize) || info.m_TotalPatchSize < 0))
    return fail("m_TotalPatchSize is not a size");
  if (const auto* r = o.if_contains("m_Revision"); r && !r->is_null()) {
    if (!r->is_string()) return fail("m_Revision is not a string");
    info.m_Revision.assign(r->get_string().data(), r->get_string().size());
  }
  FileGroup* groups[] = {&info.m_MDB, &info.m_Resource, &info.m_Stage, &info.m_Lobby};
  for (size_t i = 0; i < 4; ++i)
    if (!ReadGroup(o.if_contains(kGroupKeys[i]), kGroupKeys[i], *groups[i], why)) return fail(why);
  if (const auto* d = o.if_contains("m_DifferentPack"); d && !d->is_null()) {
    if (!d->is_object()) return fail("m_DifferentPack is not an object");
    for (const auto& kv : d->get_object()) {
      if (!kv.value().is_string()) return fail("m_DifferentPack value of '" + std::string(kv.key()) + "' is not a string");
      std::string pack(kv.value().get_string().data(), kv.value().get_string().size());
      // The value is stored without its extension but checked with ".pack" added. That leaves at
      // most 250 of the 255 characters for the value, and an empty one fails because ".pack"
      // starts with a dot.
      if (!IsValidBundleName(pack + ".pack")) return fail("m_DifferentPack: bad bundle name '" + pack + "'");
      info.m_DifferentPack.emplace_back(std::string(kv.key()), std::move(pack));
    }
  }
  out = std::move(info);
  return true;
}

// Writes every key even when its group is empty, in a fixed order, so equal lists give equal text.
std::string GAssetBundlePatchInfo::ToJson() const {
  std::string out = "{";
  Indent(out, 1);
  out += "\"m_TotalPatchSize\": " + std::to_string(m_TotalPatchSize) + ",";
  Indent(out, 1);
  out += "\"m_Revision\": ";
  WriteString(out, m_Revision);
  const FileGroup* groups[] = {&m_MDB, &m_Resource, &m_Stage, &m_Lobby};
  for (size_t i = 0; i < 4; ++i) {
    out.push_back(',');
    Indent(out, 1);
    out += std::string("\"") + kGroupKeys[i] + "\": ";
    WriteGroup(out, *groups[i], 1);
  }
  out.push_back(',');
  Indent(out, 1);
  out += "\"m_DifferentPack\": ";
  if (m_DifferentPack.empty()) {
    out += "{}";
  } else {
    out.push_back('{');
    for (size_t i = 0; i < m_DifferentPack.size(); ++i) {
      Indent(out, 2);
      WriteString(out, m_DifferentPack[i].first);
      out += ": ";
      WriteString(out, m_DifferentPack[i].second);
      if (i + 1 < m_DifferentPack.size()) out.push_back(',');
    }
    Indent(out, 1);
    out.push_back('}');
  }
  out += "\n}\n";
  return out;
}
