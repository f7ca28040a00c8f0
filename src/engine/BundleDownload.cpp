#include "engine/BundleDownload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/WebRequest.h"

namespace engine {

std::string BundleCache::Folder() { return File::Combine(Application::persistentDataPath(), "BundleCache"); }

std::string BundleCache::FileFor(const Hash128& hash) { return File::Combine(Folder(), hash.ToString()); }

bool BundleCache::IsCached(const Hash128& hash) { return hash.isValid() && File::Exists(FileFor(hash)); }

std::optional<std::shared_ptr<AssetBundle>> BundleCache::Load(const Hash128& hash, uint64_t* size) {
  if (!IsCached(hash)) return std::nullopt;
  // The bytes checked are those of the descriptor the bundle keeps: a file put
  // in its place afterwards is not the one read.
  const int fd = ::open(FileFor(hash).c_str(), O_RDONLY | O_CLOEXEC);
  std::optional<Hash128> found = fd < 0 ? std::nullopt : Hash128::ComputeFile(fd, size);
  if (!found || *found != hash) {
    if (fd >= 0) ::close(fd);
    File::Delete(FileFor(hash));
    return std::nullopt;
  }
  return AssetBundle::LoadFromOpenFile(fd, nullptr);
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
  if (auto cached = BundleCache::Load(hash, &d->m_bytes)) {
    d->m_fromCache = true;
    d->m_done = true;
    d->m_bundle = std::move(*cached);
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
  // No deadline: a bundle that fails stays failed for the run, and a large one
  // on a slow line must still arrive (the read time-out ends a stalled one).
  HttpRequest request;
  request.url = m_url;
  request.deadlineSeconds = 0;
  // A bundle of a known size is refused once the answer outgrows it (a body
  // of another size fails the check after all the same).
  if (verify && m_expectedSize > 0) request.maxBodyBytes = m_expectedSize;
  m_request = WebRequest::Send(std::move(request), [weak, verify](WebRequest& r) {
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
    // Once stored, the bundle reads its entries from the stored file and the
    // downloaded bytes go.
    if (BundleCache::Store(m_hash, bytes)) {
      const int fd = ::open(BundleCache::FileFor(m_hash).c_str(), O_RDONLY | O_CLOEXEC);
      struct stat st {};
      if (fd >= 0 && ::fstat(fd, &st) == 0 && static_cast<uint64_t>(st.st_size) == bytes.size()) {
        std::string().swap(bytes);
        m_bundle = AssetBundle::LoadFromOpenFile(fd, nullptr);
        return;
      }
      if (fd >= 0) ::close(fd);
    }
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
