#pragma once
// Asset bundles: one file holding named assets (and scenes), and the manifest
// of a set of bundles.
//
// Container (all integers little-endian):
//   "ABDL"                 4 bytes, magic
//   u32 version            1
//   u32 entryCount
//   entryCount × { u8 kind (AssetKind), u16 nameLength, name (UTF-8),
//                  u64 offset (from the start of the file), u64 size }
//   the entries' bytes
// Entry names are relative paths such as "Assets/ResourceData/Effects/Hit.prefab";
// a scene entry (kind Scene) is named "<folder>/<SceneName>.scene" and holds a
// scene template. Reading checks the magic, the version, every bound and every
// name (no absolute path, "..", "\" or NUL; no name twice), so a damaged file is
// refused as a whole with a reason.
//
// A bundle read from a file keeps the file open and only its directory in
// memory: an entry's bytes are read from the file when the entry is loaded. A
// bundle read from memory keeps the bytes.
//
// Loading an asset decodes its entry once and hands out the same object after
// that. Unload(false) forgets the bundle's entries but leaves loaded assets in
// use; Unload(true) also marks every asset loaded from it unloaded.
//
// Manifest: a JSON text (entry "AssetBundleManifest", kind Manifest) of the form
//   {"bundles": {"effects.pack": {"hash": "<32 hex>", "dependencies": ["shared.pack"]}}}
// giving each bundle's content hash (Hash128 of its file) and its direct
// dependencies. A manifest of more than kMaxBundles bundles or kMaxDependencies
// dependency entries in all is refused.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Hash128.h"

namespace engine {

class AssetBundleManifest : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::Manifest;
  AssetKind kind() const override { return kKind; }

  struct Entry {
    Hash128 hash;
    std::vector<std::string> dependencies;
  };

  static constexpr size_t kMaxBundles = 65536;
  static constexpr size_t kMaxDependencies = 1u << 20;

  // Null with the reason when the text is not a manifest.
  static std::shared_ptr<AssetBundleManifest> Parse(std::string_view text, std::string name, std::string* error);
  std::string ToJson() const;

  // The hash of a bundle; invalid for a bundle the manifest does not know.
  Hash128 GetAssetBundleHash(const std::string& bundle) const;
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // Every bundle the bundle depends on, directly or not, depth first in the
  // order of the lists, each once, never the bundle itself. Walks without
  // recursion, so a chain of any length is safe.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
  std::vector<std::string> GetAllAssetBundles() const;

  std::map<std::string, Entry> bundles;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  static constexpr char kMagic[4] = {'A', 'B', 'D', 'L'};
  static constexpr uint32_t kVersion = 1;

  struct EntryInfo {
    AssetKind kind = AssetKind::Text;
    std::string name;
    uint64_t offset = 0;
    uint64_t size = 0;
  };

  // Reads a bundle from its bytes; null with the reason in `error`.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string* error);
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error);
  // Reads a bundle from an open file (checked as the caller needs): only its
  // directory is read; the bundle keeps the file. Takes the descriptor, which
  // is closed on failure too.
  static std::shared_ptr<AssetBundle> LoadFromOpenFile(int fd, std::string* error);
  // True when a name may be an entry (or bundle) name: a relative path with no
  // "..", ".", empty parts, "\" or NUL.
  static bool IsValidEntryName(std::string_view name);

  ~AssetBundle();

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  bool isUnloaded() const { return m_unloaded; }

  bool Contains(const std::string& assetName) const;
  const std::vector<EntryInfo>& entries() const { return m_entries; }
  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllScenePaths() const;
  // The scene template of the scene with that name ("LauncherGame"), or null.
  std::shared_ptr<Asset> LoadScene(const std::string& sceneName);

  // The asset of that entry when its kind fits (Any fits every kind); null (with
  // a console warning for an entry that cannot be decoded) otherwise.
  std::shared_ptr<Asset> LoadAsset(const std::string& assetName, AssetKind kind = AssetKind::Any);
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& assetName) {
    return std::dynamic_pointer_cast<T>(LoadAsset(assetName, T::kKind));
  }
  // Loads in the next frame step.
  std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& assetName, AssetKind kind = AssetKind::Any);

  void Unload(bool unloadAllLoadedObjects);

  // The bundles loaded and not unloaded, in load order.
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

 private:
  AssetBundle() = default;
  // Reads the directory at the start of a bundle file of `fileSize` bytes from
  // its first bytes, `head`, into m_entries; false with the reason otherwise,
  // or with `more` set when the directory goes on past `head`.
  bool ReadDirectory(std::string_view head, uint64_t fileSize, std::string* error, bool* more = nullptr);
  // The bytes of an entry, from memory or from the file.
  std::optional<std::string> EntryBytes(const EntryInfo& entry) const;
  void CloseFile();

  std::string m_name;
  std::string m_bytes;  // when read from memory
  int m_fd = -1;        // when read from a file
  std::vector<EntryInfo> m_entries;
  std::map<std::string, std::shared_ptr<Asset>> m_loaded;
  bool m_unloaded = false;
};

// Writes bundle files (the pack tool and tests use it).
class AssetBundleWriter {
 public:
  // Adds an entry; false when the name is not a valid entry name or is taken.
  bool Add(AssetKind kind, std::string name, std::string bytes);
  std::string ToBytes() const;

 private:
  std::vector<std::pair<AssetBundle::EntryInfo, std::string>> m_entries;
};

}  // namespace engine
