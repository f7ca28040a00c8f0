/*
 * Reads and writes asset bundles, single files that hold many named assets behind a directory, and
 * the JSON manifest that lists bundles with their hashes and dependencies. Loading checks the
 * whole directory first; an entry's bytes are fetched and decoded when LoadAsset first asks for
 * them, from memory or from a file kept open, and the result is cached. Successfully loaded
 * bundles are entered in a process-wide list until they are unloaded or destroyed.
 * AssetBundleWriter produces the same layout that ReadDirectory accepts, so the two must change
 * together.
 */
#include "engine/AssetBundle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/json.hpp>

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "engine/Resources.h"

namespace engine {

namespace json = boost::json;

// ---- manifest ---------------------------------------------------------------

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string name,
                                                                std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AssetBundleManifest> {
    if (error) *error = "manifest: " + why;
    return nullptr;
  };
  boost::system::error_code ec;
  // Passing the error code makes bad JSON come back as a value, which becomes a null result
  // instead of an exception.
  json::value doc = json::parse(json::string_view(text.data(), text.size()), ec);
  if (ec) return fail("not valid JSON: " + ec.message());
  if (!doc.is_object()) return fail("not a JSON object");
  const auto* bundles = doc.get_object().if_contains("bundles");
  if (!bundles || !bundles->is_object()) return fail("no \"bundles\" object");
  if (bundles->get_object().size() > kMaxBundles)
    return fail("more than " + std::to_string(kMaxBundles) + " bundles");
  auto m = std::make_shared<AssetBundleManifest>();
  m->name = std::move(name);
  size_t links = 0;
  for (const auto& kv : bundles->get_object()) {
    std::string bundle(kv.key());
    if (!AssetBundle::IsValidEntryName(bundle)) return fail("bad bundle name '" + bundle + "'");
    if (!kv.value().is_object()) return fail("entry of '" + bundle + "' is not an object");
    const auto& o = kv.value().get_object();
    Entry e;
    const auto* h = o.if_contains("hash");
    if (!h || !h->is_string()) return fail("'" + bundle + "' has no hash");
    e.hash = Hash128::Parse(std::string_view(h->get_string().data(), h->get_string().size()));
    if (!e.hash.isValid()) return fail("'" + bundle + "' has a malformed hash");
    if (const auto* d = o.if_contains("dependencies")) {
      if (!d->is_array()) return fail("dependencies of '" + bundle + "' are not a list");
      // The count runs over all bundles together and is checked before the names are copied, so it
      // bounds the whole dependency graph and not just one list.
      links += d->get_array().size();
      if (links > kMaxDependencies)
        return fail("more than " + std::to_string(kMaxDependencies) + " dependency entries");
      for (const auto& dep : d->get_array()) {
        if (!dep.is_string()) return fail("a dependency of '" + bundle + "' is not a name");
        // A dependency need not be a bundle of this manifest; GetAllDependencies then lists it and
        // goes no deeper.
        e.dependencies.emplace_back(dep.get_string().data(), dep.get_string().size());
      }
    }
    m->bundles.emplace(std::move(bundle), std::move(e));
  }
  return m;
}

std::string AssetBundleManifest::ToJson() const {
  json::object all;
  for (const auto& [n, e] : bundles) {
    json::array deps;
    for (const auto& d : e.dependencies) deps.emplace_back(d);
    all[n] = json::object{{"hash", e.hash.ToString()}, {"dependencies", std::move(deps)}};
  }
  return json::serialize(json::object{{"bundles", std::move(all)}});
}

// A bundle that the manifest does not list gives a default-constructed hash.
Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& bundle) const {
  auto it = bundles.find(bundle);
  return it == bundles.end() ? Hash128() : it->second.hash;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
  auto it = bundles.find(bundle);
  return it == bundles.end() ? std::vector<std::string>{} : it->second.dependencies;
}

// Lists each dependency once, a bundle before its own dependencies. If a needs b and c, and b
// needs d, the result for a is b, d, c. An explicit stack is used, so a long chain does not deepen
// the call stack.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  auto depsOf = [&](const std::string& b) -> const std::vector<std::string>* {
    auto it = bundles.find(b);
    return it == bundles.end() ? nullptr : &it->second.dependencies;
  };
  std::vector<std::string> out;
  // Starting with the bundle itself keeps it out of its own result and, with the test below, ends
  // cycles. The views point at `bundle` and at the manifest's strings, which stay unchanged during
  // the walk.
  std::unordered_set<std::string_view> seen{bundle};
  // Depth first: each level is a dependency list and the next entry to visit.
  std::vector<std::pair<const std::vector<std::string>*, size_t>> stack;
  if (const auto* deps = depsOf(bundle)) stack.emplace_back(deps, 0);
  while (!stack.empty()) {
    auto& [list, next] = stack.back();
    if (next == list->size()) {
      stack.pop_back();
      continue;
    }
    // `next` must advance before the push below, since growing the stack can invalidate both
    // references. `d` lies in the manifest and stays valid.
    const std::string& d = (*list)[next++];
    if (!seen.insert(d).second) continue;
    out.push_back(d);
    if (const auto* deps = depsOf(d)) stack.emplace_back(deps, 0);
  }
  return out;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  for (const auto& [n, e] : bundles) out.push_back(n);
  return out;
}

// ---- bundles ----------------------------------------------------------------

namespace {

// Weak pointers let a bundle die when its last user drops it; the list alone does not keep it
// loaded.
std::vector<std::weak_ptr<AssetBundle>>& Loaded() {
  static std::vector<std::weak_ptr<AssetBundle>> list;
  return list;
}

// Called from the destructor, the bundle's weak pointer has already expired and is removed by the
// first test; called from Unload, the bundle is still alive and is found by its address. Other
// expired entries go at the same time.
void Forget(const AssetBundle* b) {
  auto& l = Loaded();
  l.erase(std::remove_if(l.begin(), l.end(),
                         [b](const std::weak_ptr<AssetBundle>& w) {
                           auto s = w.lock();
                           return !s || s.get() == b;
                         }),
          l.end());
}

// A cursor over bytes. A read that does not fit returns false and leaves both position and target
// untouched. `at` must not exceed the size, or the subtraction in Take would wrap.
struct Reader {
  std::string_view b;
  size_t at = 0;
  bool Take(size_t n) {
    if (b.size() - at < n) return false;
    at += n;
    return true;
  }
  bool U8(uint8_t& v) {
    if (!Take(1)) return false;
    v = static_cast<uint8_t>(b[at - 1]);
    return true;
  }
  template <class U>
  bool UInt(U& v) {
    if (!Take(sizeof(U))) return false;
    v = 0;
    // The low byte comes first, whatever the machine's own order: the bytes 2A 01 read as a 16-bit
    // value give 0x012A, which is 298.
    for (size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<unsigned char>(b[at - sizeof(U) + i])) << (8 * i);
    return true;
  }
};

// The counterpart of Reader::UInt; the type U fixes the number of bytes written, so callers name
// it explicitly.
template <class U>
void PutUInt(std::string& out, U v) {
  for (size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Drops the folder and the last extension: "levels/town.scene" gives "town". LoadAsset uses it to
// name assets of the other kinds too.
std::string SceneNameOf(const std::string& entry) {
  size_t slash = entry.rfind('/');
  std::string file = slash == std::string::npos ? entry : entry.substr(slash + 1);
  size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

bool AssetBundle::IsValidEntryName(std::string_view name) {
  // The rule of resource paths: relative, no ".", ".." or empty parts, no "\" or NUL.
  return name.size() <= 1024 && Resources::IsValidPath(name);
}

// `head` is the start of the file and may be shorter than `fileSize`; offsets are checked against
// the full size. On false, either `more` is set and the caller should retry with a longer head, or
// `error` holds the reason. m_entries may then be partly filled, so it is valid only after true.
bool AssetBundle::ReadDirectory(std::string_view head, uint64_t fileSize, std::string* error, bool* more) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "bundle: " + why;
    return false;
  };
  // A directory read that runs past the head asks for more of the file; past
  // the file's end it is damage.
  auto cut = [&] {
    // LoadFromMemory passes no `more`, because its head is already the whole file.
    if (more && head.size() < fileSize) {
      *more = true;
      return false;
    }
    return fail("directory cut short");
  };
  Reader r{head};
  if (fileSize < 12 || head.size() < 12 || head.compare(0, 4, std::string_view(kMagic, 4)) != 0)
    return fail("not a bundle file");
  r.at = 4;
  uint32_t version = 0, count = 0;
  // These two results need no check, as the head was found to hold at least 12 bytes.
  r.UInt(version);
  r.UInt(count);
  if (version != kVersion) return fail("unsupported version " + std::to_string(version));
  // Each entry takes at least 19 bytes of directory: a count beyond that is damage.
  if (count > (fileSize - r.at) / 19) return fail("entry count beyond the file");
  // A retry with a longer head parses from the beginning, so entries of the previous attempt must
  // go.
  m_entries.clear();
  std::set<std::string> names;
  for (uint32_t i = 0; i < count; ++i) {
    EntryInfo e;
    uint8_t kind = 0;
    uint16_t len = 0;
    if (!r.U8(kind) || !r.UInt(len)) return cut();
    // Scene is the highest kind that can be stored; Any (255) is only a request and is refused
    // here.
    if (kind > static_cast<uint8_t>(AssetKind::Scene)) return fail("unknown entry kind " + std::to_string(kind));
    e.kind = static_cast<AssetKind>(kind);
    size_t nameAt = r.at;
    if (!r.Take(len)) return cut();
    e.name = std::string(head.substr(nameAt, len));
    if (!r.UInt(e.offset) || !r.UInt(e.size)) return cut();
    if (!IsValidEntryName(e.name)) return fail("bad entry name");
    if (!names.insert(e.name).second) return fail("entry '" + e.name + "' appears twice");
    // Comparing with the remaining space avoids overflow. In a 100-byte file, offset 90 with size
    // 2^64 - 50 would add up to 40 after wrapping, but the size is compared with 10 and refused.
    if (e.offset > fileSize || e.size > fileSize - e.offset) return fail("entry '" + e.name + "' lies outside the file");
    m_entries.push_back(std::move(e));
  }
  // The end of the directory is known only after the last entry, hence a second pass. Empty
  // entries have no bytes that could overlap.
  for (const auto& e : m_entries)
    if (e.size > 0 && e.offset < r.at) return fail("entry '" + e.name + "' overlaps the directory");
  return true;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string* error) {
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  // The directory is read before the bytes are moved; the entries hold copies of their names, so
  // no view into the old string remains.
  if (!bundle->ReadDirectory(bytes, bytes.size(), error)) return nullptr;
  bundle->m_bytes = std::move(bytes);
  Loaded().push_back(bundle);
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromOpenFile(int fd, std::string* error) {
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->m_fd = fd;  // closed with the bundle, also when it is refused here
  struct stat st {};
  // Only a regular file has a size and positions to read at; a pipe, for example, is refused.
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "bundle: cannot read the file";
    return nullptr;
  }
  const auto fileSize = static_cast<uint64_t>(st.st_size);
  // The directory from the file's first bytes, more of them while it goes on.
  for (uint64_t want = 64 * 1024;; want *= 2) {
    std::optional<std::string> head = File::ReadBytesAt(fd, 0, std::min(want, fileSize));
    if (!head) {
      if (error) *error = "bundle: cannot read the file";
      return nullptr;
    }
    bool more = false;
    if (bundle->ReadDirectory(*head, fileSize, error, &more)) break;
    if (!more) return nullptr;
  }
  Loaded().push_back(bundle);
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "bundle: cannot read " + path;
    return nullptr;
  }
  // The descriptor now belongs to the bundle, so it must not be closed here, even on failure.
  return LoadFromOpenFile(fd, error);
}

AssetBundle::~AssetBundle() {
  CloseFile();
  Forget(this);
}

// Resetting the descriptor lets the destructor run this again after Unload without closing a
// number that may since have been reused.
void AssetBundle::CloseFile() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

// An open descriptor decides the source. Offset and size were checked by ReadDirectory, so substr
// cannot start past the end. Only reading from the file can give no value.
std::optional<std::string> AssetBundle::EntryBytes(const EntryInfo& entry) const {
  if (m_fd >= 0) return File::ReadBytesAt(m_fd, entry.offset, entry.size);
  return m_bytes.substr(entry.offset, entry.size);
}

bool AssetBundle::Contains(const std::string& assetName) const {
  if (m_unloaded) return false;
  for (const auto& e : m_entries)
    if (e.name == assetName) return true;
  return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const auto& e : m_entries)
    if (e.kind != AssetKind::Scene) out.push_back(e.name);
  return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> out;
  for (const auto& e : m_entries)
    if (e.kind == AssetKind::Scene) out.push_back(e.name);
  return out;
}

// When two folders hold scenes of the same name, the first in the directory wins. Going through
// LoadAsset shares its cache and its failure handling.
std::shared_ptr<Asset> AssetBundle::LoadScene(const std::string& sceneName) {
  for (const auto& e : m_entries)
    if (e.kind == AssetKind::Scene && SceneNameOf(e.name) == sceneName) return LoadAsset(e.name, AssetKind::Scene);
  return nullptr;
}

// Names must match exactly, including folder, extension and case. While the bundle stays loaded,
// repeated calls return the same object.
std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& assetName, AssetKind kind) {
  if (m_unloaded) return nullptr;
  const EntryInfo* entry = nullptr;
  for (const auto& e : m_entries)
    if (e.name == assetName) entry = &e;
  if (!entry) return nullptr;
  // This comes before the cache lookup, so a request for the wrong kind gets null even when the
  // asset is already loaded.
  if (kind != AssetKind::Any && kind != entry->kind) return nullptr;
  if (auto it = m_loaded.find(assetName); it != m_loaded.end()) return it->second;
  std::optional<std::string> bytes = EntryBytes(*entry);
  if (!bytes) {
    Console::Warning("bundle '" + m_name + "': asset '" + assetName + "' cannot be read from its file");
    return nullptr;
  }
  std::string error;
  auto asset = DecodeAsset(entry->kind, SceneNameOf(entry->name), std::move(*bytes), &error);
  if (!asset) {
    Console::Warning("bundle '" + m_name + "': asset '" + assetName + "' cannot be read: " + error);
    return nullptr;
  }
  // Only successes are cached; a failed load is tried again, and warned about again, on the next
  // call.
  m_loaded.emplace(assetName, asset);
  return asset;
}

// The load itself runs in the function posted to the engine. Without an engine nothing would run
// it, so the request is returned already finished with a null asset.
std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(const std::string& assetName, AssetKind kind) {
  auto request = std::make_shared<AssetRequest>();
  Engine* e = Engine::Current();
  if (!e) {
    request->Finish(nullptr);
    return request;
  }
  // The weak pointer keeps a pending request from prolonging the bundle's life; if the bundle is
  // gone by then, the request finishes with null. shared_from_this needs a bundle owned by a
  // shared pointer, as the load functions provide.
  std::weak_ptr<AssetBundle> self = shared_from_this();
  e->Post([request, self, assetName, kind] {
    auto b = self.lock();
    request->Finish(b ? b->LoadAsset(assetName, kind) : nullptr);
  });
  return request;
}

// Only the first call has an effect, so unloading with false and later with true does not mark the
// assets. With false, assets already handed out stay usable by their holders.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (m_unloaded) return;
  m_unloaded = true;
  // Marking has to come before m_loaded is cleared, as that map is the bundle's only record of
  // what it handed out.
  if (unloadAllLoadedObjects)
    for (auto& [n, a] : m_loaded) a->MarkUnloaded();
  m_loaded.clear();
  m_entries.clear();
  // Swapping with an empty string releases the memory, which clear() need not do.
  std::string().swap(m_bytes);
  CloseFile();
  Forget(this);
}

// The strong pointers returned keep these bundles alive for as long as the caller holds the list.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<std::shared_ptr<AssetBundle>> out;
  for (auto& w : Loaded())
    if (auto s = w.lock()) out.push_back(std::move(s));
  return out;
}

// ---- writer -----------------------------------------------------------------

bool AssetBundleWriter::Add(AssetKind kind, std::string name, std::string bytes) {
  // Refuses what ReadDirectory would not read back; the name's length must also fit its 16-bit
  // field.
  if (!AssetBundle::IsValidEntryName(name) || name.size() > 0xffff || kind == AssetKind::Any) return false;
  for (const auto& [e, b] : m_entries)
    if (e.name == name) return false;
  AssetBundle::EntryInfo e;
  e.kind = kind;
  e.name = std::move(name);
  // The offset is left for ToBytes, because it depends on the size of the finished directory.
  e.size = bytes.size();
  m_entries.emplace_back(std::move(e), std::move(bytes));
  return true;
}

// The layout is a 12-byte header, the directory, then the contents back to back. One entry "a" of
// 5 bytes takes 12 + 20 = 32 bytes of header and directory, so its offset is 32 and the file has
// 37 bytes.
std::string AssetBundleWriter::ToBytes() const {
  uint64_t dirSize = 12;
  for (const auto& [e, b] : m_entries) dirSize += 1 + 2 + e.name.size() + 8 + 8;
  std::string out(AssetBundle::kMagic, 4);
  PutUInt<uint32_t>(out, AssetBundle::kVersion);
  PutUInt<uint32_t>(out, static_cast<uint32_t>(m_entries.size()));
  uint64_t offset = dirSize;
  for (const auto& [e, b] : m_entries) {
    out.push_back(static_cast<char>(e.kind));
    PutUInt<uint16_t>(out, static_cast<uint16_t>(e.name.size()));
    out += e.name;
    PutUInt<uint64_t>(out, offset);
    PutUInt<uint64_t>(out, b.size());
    offset += b.size();
  }
  // The contents must follow in the order in which the loop above assigned the offsets.
  for (const auto& [e, b] : m_entries) out += b;
  return out;
}

}  // namespace engine
