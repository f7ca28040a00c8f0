#include "engine/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::File {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool CreateDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

std::optional<std::string> ReadAllBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(ss).str();
}

static bool WriteFd(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

namespace {
std::atomic<int64_t> g_freeSpace{-1};

// Takes `size` bytes of the free space; false (nothing taken) when they do not fit.
bool TakeSpace(size_t size) {
  for (int64_t free = g_freeSpace.load(); free >= 0;) {
    if (static_cast<uint64_t>(free) < size) return false;
    if (g_freeSpace.compare_exchange_weak(free, free - static_cast<int64_t>(size))) return true;
  }
  return true;
}
}  // namespace

void SetFreeSpaceForTesting(int64_t bytes) { g_freeSpace = bytes; }

bool WriteAllBytesAtomic(const std::string& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  std::string dir = ParentDirectory(path);
  if (!dir.empty() && !DirectoryExists(dir) && !CreateDirectories(dir)) return false;
  std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = false;
  if (TakeSpace(bytes.size())) {
    ok = WriteFd(fd, bytes) && ::fsync(fd) == 0;
  } else {
    // A full disk takes what fits and then fails the write.
    const int64_t room = std::max<int64_t>(g_freeSpace.load(), 0);
    WriteFd(fd, bytes.substr(0, std::min(bytes.size(), static_cast<size_t>(room))));
  }
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

bool Delete(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

std::string Combine(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  std::string out(dir);
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

std::string ParentDirectory(const std::string& path) { return fs::path(path).parent_path().string(); }

}  // namespace engine::File
