#include "engine/BundleDownload.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/WebRequest.h"

namespace engine {

std::string BundleCache::Folder() { return File::Combine(Application::persistentDataPath(), "BundleCache"); }

std::string BundleCache::FileFor(const Hash128& hash) { return File::Combine(Folder(), hash.ToString()); }

bool BundleCache::IsCached(const Hash128& hash) { return hash.isValid() && File::Exists(FileFor(hash)); }

std::optional<std::string> BundleCache::Read(const Hash128& hash) {
  if (!IsCached(hash)) return std::nullopt;
  auto bytes = File::ReadAllBytes(FileFor(hash));
  if (!bytes || Hash128::Compute(*bytes) != hash) {
    File::Delete(FileFor(hash));
    return std::nullopt;
  }
  return bytes;
}

bool BundleCache::Store(const Hash128& hash, std::string_view bytes) {
  if (!hash.isValid() || Application::persistentDataPath().empty()) return false;
  return File::WriteAllBytesAtomic(FileFor(hash), bytes);
}

bool BundleCache::ClearCache() {
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  return !ec;
}

std::shared_ptr<BundleDownload> BundleDownload::LoadFromCacheOrDownload(const std::string& url, const Hash128& hash,
                                                                        uint64_t expectedSize) {
  auto d = std::make_shared<BundleDownload>();
  d->m_url = url;
  d->m_hash = hash;
  d->m_expectedSize = expectedSize;
  if (!hash.isValid()) {
    d->m_error = "no valid hash for " + url;
    d->m_done = true;
    return d;
  }
  if (auto cached = BundleCache::Read(hash)) {
    d->m_fromCache = true;
    d->Finish(std::move(*cached), false);
    return d;
  }
  d->Fetch(true);
  return d;
}

std::shared_ptr<BundleDownload> BundleDownload::Download(const std::string& url) {
  auto d = std::make_shared<BundleDownload>();
  d->m_url = url;
  d->Fetch(false);
  return d;
}

void BundleDownload::Fetch(bool verify) {
  std::weak_ptr<BundleDownload> weak = shared_from_this();
  m_request = WebRequest::Get(m_url, [weak, verify](WebRequest& r) {
    auto self = weak.lock();
    if (!self) return;
    if (!r.error().empty()) {
      self->m_error = r.error();
      self->m_bytes = r.downloadedBytes();
      self->m_done = true;
      return;
    }
    self->Finish(r.TakeBody(), verify);
  });
}

void BundleDownload::Finish(std::string bytes, bool verify) {
  m_bytes = bytes.size();
  m_done = true;
  if (verify) {
    if (m_expectedSize > 0 && bytes.size() != m_expectedSize) {
      m_error = "size mismatch: expected " + std::to_string(m_expectedSize) + " bytes, got " + std::to_string(bytes.size());
      return;
    }
    if (Hash128::Compute(bytes) != m_hash) {
      m_error = "content hash mismatch: expected " + m_hash.ToString();
      return;
    }
    BundleCache::Store(m_hash, bytes);
  }
  std::string why;
  m_bundle = AssetBundle::LoadFromMemory(std::move(bytes), &why);
}

float BundleDownload::progress() const {
  if (m_done) return 1.0f;
  return m_request ? m_request->progress() : 0.0f;
}

uint64_t BundleDownload::bytesDownloaded() const {
  if (m_done) return m_bytes;
  return m_request ? m_request->downloadedBytes() : 0;
}

void BundleDownload::Dispose() {
  if (m_request && !m_request->IsDone()) {
    m_request->Abort();
    m_request->Dispose();
  }
  m_request.reset();
  m_bundle.reset();
}

}  // namespace engine
