#pragma once
// Bundle downloads and the bundle cache.
//
// The cache keeps downloaded bundle files in <persistentDataPath>/BundleCache,
// one file per content hash, named by the hash's 32 hexadecimal digits. A cached
// file is used only when its bytes still have that hash; a damaged one is
// deleted and fetched again.
//
// `BundleDownload::LoadFromCacheOrDownload(url, hash, size)` serves a bundle whose
// hash is cached at once (done in the same call) and otherwise fetches the url
// over HTTP (WebRequest). A fetched file is verified before use: its size must
// equal the expected size when one is given (> 0; an answer that outgrows it is
// refused as it comes, "Response body too large"), and its content hash must
// equal the hash; a mismatch is a download error and nothing is cached. A file
// that passes is stored in the cache and read as a bundle; a bundle served from
// the cache file reads its entries from that file when they are loaded (so the
// bundle holds no copy of it in memory). A file that is no
// bundle gives no error but no bundle (`assetBundle()` null), as a broken build
// output would. `Download(url)` fetches without the cache (the manifest).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AssetBundle.h"
#include "engine/Hash128.h"
#include "engine/Routine.h"

namespace engine {

class WebRequest;

class BundleCache {
 public:
  static std::string Folder();
  static std::string FileFor(const Hash128& hash);
  static bool IsCached(const Hash128& hash);
  // The cached file when present and intact, read as a bundle that keeps it
  // open (null when it is no bundle), with its size in `size`; nothing when it
  // is not cached or damaged (a damaged file is deleted).
  static std::optional<std::shared_ptr<AssetBundle>> Load(const Hash128& hash, uint64_t* size);
  static bool Store(const Hash128& hash, std::string_view bytes);
  static bool ClearCache();
};

class BundleDownload : public Waitable, public std::enable_shared_from_this<BundleDownload> {
 public:
  static std::shared_ptr<BundleDownload> LoadFromCacheOrDownload(const std::string& url, const Hash128& hash,
                                                                 uint64_t expectedSize = 0);
  static std::shared_ptr<BundleDownload> Download(const std::string& url);

  bool IsDone() const override { return m_done; }
  bool isDone() const { return m_done; }
  float progress() const;
  uint64_t bytesDownloaded() const;
  // Empty unless the download failed.
  const std::string& error() const { return m_error; }
  const std::string& url() const { return m_url; }
  // The bundle once done (null on failure or when the file was no bundle).
  const std::shared_ptr<AssetBundle>& assetBundle() const { return m_bundle; }
  bool servedFromCache() const { return m_fromCache; }
  // Stops watching: aborts a running fetch and drops this handle's bundle
  // reference (the bundle stays loaded while others hold it).
  void Dispose();

 private:
  // Fetches the url; the completion verifies (cached downloads) or not.
  void Fetch(bool verify);
  void Finish(std::string bytes, bool verify);

  std::string m_url;
  Hash128 m_hash;
  uint64_t m_expectedSize = 0;
  std::shared_ptr<WebRequest> m_request;
  bool m_done = false;
  bool m_fromCache = false;
  uint64_t m_bytes = 0;
  std::string m_error;
  std::shared_ptr<AssetBundle> m_bundle;
};

}  // namespace engine
