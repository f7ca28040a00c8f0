/*
 * Reads, writes and cleans up files, reporting failure through return values. A write goes to a
 * temporary beside its target, is synced, and is then renamed over it, so readers see the old or
 * the new content whole. The temporary's name carries the writer's process id, which lets
 * RemoveStaleTemporaries recognise what a dead process left behind. A simulated limit on free
 * space, shared by all writes, lets tests provoke a full disk.
 */
#include "engine/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>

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

// Judged by whether the folder is there at the end, since create_directories returns false for one
// that already existed.
bool CreateDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

std::optional<std::string> ReadAllBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // A regular file is read into a string of its size (a growing buffer would
  // hold up to twice the bytes); anything else, or a file that grows while it
  // is read, is read on to its end.
  std::string bytes;
  struct stat st {};
  // The extra byte leaves room for the read that finds the end: a 100-byte file fills 100 of at
  // least 101 bytes, and the next read returns 0 without the buffer growing.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size) + 1);
  size_t used = 0;
  for (;;) {
    if (used == bytes.capacity()) bytes.reserve(std::max<size_t>(bytes.capacity() * 2, 64 * 1024));
    // read() may only write within the string's size, so the size is raised to the capacity here
    // and cut back to `used` at the end.
    bytes.resize(bytes.capacity());
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(used);
  return bytes;
}

// All or nothing: a range reaching past the end of the file gives nullopt, not a shorter string.
// pread leaves the descriptor's position alone, and the descriptor stays open for the caller.
std::optional<std::string> ReadBytesAt(int fd, uint64_t offset, uint64_t size) {
  // Compares by subtraction because offset + size could wrap around; the first test keeps the
  // subtraction itself from going below zero.
  if (size > static_cast<uint64_t>(std::numeric_limits<off_t>::max()) ||
      offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max()) - size)
    return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  size_t used = 0;
  while (used < bytes.size()) {
    const ssize_t n = ::pread(fd, bytes.data() + used, bytes.size() - used, static_cast<off_t>(offset + used));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;  // an error, or the file ends early
    used += static_cast<size_t>(n);
  }
  return bytes;
}

// write() may take fewer bytes than asked, so the loop carries on from where it stopped.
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
// Negative means no limit.
std::atomic<int64_t> g_freeSpace{-1};

// Takes `size` bytes of the free space; false (nothing taken) when they do not fit.
bool TakeSpace(size_t size) {
  for (int64_t free = g_freeSpace.load(); free >= 0;) {
    if (static_cast<uint64_t>(free) < size) return false;
    // A failed exchange reloads `free`, and the loop tests the new value. With 100 left, taking 30
    // leaves 70; asking for 80 then fails and still leaves 70.
    if (g_freeSpace.compare_exchange_weak(free, free - static_cast<int64_t>(size))) return true;
  }
  return true;
}
}  // namespace

void SetFreeSpaceForTesting(int64_t bytes) { g_freeSpace = bytes; }

namespace {
constexpr std::string_view kTemporarySuffix = ".partial";

// Digits only, at least one.
bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The folder's entry is made durable too: without it a crash right after
// the rename can bring back the old name's file.
void SyncFolder(const std::string& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot: the rename stands anyway
  ::close(fd);
}

// A temporary's writer is gone, or had this process's id before it.
bool WriterGone(long pid) {
  if (pid <= 0 || pid > 0x7fffffffL || pid == static_cast<long>(::getpid())) return true;
  // Signal 0 only probes. Just ESRCH proves that the process is gone; a refusal for lack of
  // permission means it still runs.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
}  // namespace

// For "a.json", 42 and 3 this gives "a.json.42-3.partial". IsTemporaryName parses this form, so
// the two must change together.
std::string TemporaryPathFor(const std::string& path, long pid, unsigned serial) {
  return path + "." + std::to_string(pid) + "-" + std::to_string(serial) + std::string(kTemporarySuffix);
}

bool IsTemporaryName(std::string_view name, long* pid) {
  std::string_view digits;
  if (name.ends_with(kTemporarySuffix)) {
    // "<target>.<pid>-<serial>.partial"
    std::string_view rest = name.substr(0, name.size() - kTemporarySuffix.size());
    const size_t dash = rest.rfind('-'), dot = rest.rfind('.', dash == std::string_view::npos ? 0 : dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0 || dot > dash ||
        !AllDigits(rest.substr(dash + 1)))
      return false;
    digits = rest.substr(dot + 1, dash - dot - 1);
  } else {
    // "<target>.tmp<pid>_<serial>"
    const size_t at = name.rfind(".tmp"), underscore = name.rfind('_');
    if (at == std::string_view::npos || at == 0 || underscore == std::string_view::npos || underscore < at ||
        !AllDigits(name.substr(underscore + 1)))
      return false;
    digits = name.substr(at + 4, underscore - at - 4);
  }
  // Ten digits are enough for any id WriterGone accepts, and the cap keeps stol within a 64-bit
  // long.
  if (!AllDigits(digits) || digits.size() > 10) return false;
  if (pid) *pid = std::stol(std::string(digits));
  return true;
}

// Returns how many files were removed. This process's own id counts as gone, so run it before this
// process starts writing in the folder.
int RemoveStaleTemporaries(const std::string& folder, bool recursive, std::string_view of) {
  int removed = 0;
  std::error_code ec;
  // The dot keeps "a" from matching "ab.42-3.partial".
  const std::string prefix = of.empty() ? std::string() : std::string(of) + ".";
  auto visit = [&](const fs::directory_entry& e) {
    std::error_code ignored;
    long pid = 0;
    const std::string name = e.path().filename().string();
    if (e.is_regular_file(ignored) && name.starts_with(prefix) && IsTemporaryName(name, &pid) && WriterGone(pid) &&
        fs::remove(e.path(), ignored))
      ++removed;
  };
  if (recursive) {
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      visit(*it);
  } else {
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
      visit(*it);
  }
  return removed;
}

bool WriteAllBytesAtomic(const std::string& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  std::string dir = ParentDirectory(path);
  if (!dir.empty() && !DirectoryExists(dir) && !CreateDirectories(dir)) return false;
  // The temporary lies in the target's folder because rename() cannot cross file systems. The
  // serial keeps concurrent writes of one process apart.
  std::string tmp = TemporaryPathFor(path, static_cast<long>(::getpid()), counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = false;
  if (TakeSpace(bytes.size())) {
    // Synced before the rename; otherwise a crash could leave the final name on incomplete data.
    ok = WriteFd(fd, bytes) && ::fsync(fd) == 0;
  } else {
    // A full disk takes what fits and then fails the write.
    const int64_t room = std::max<int64_t>(g_freeSpace.load(), 0);
    WriteFd(fd, bytes.substr(0, std::min(bytes.size(), static_cast<size_t>(room))));
  }
  // close() comes first in the expression so that it runs even after a failed write, and its own
  // error counts too.
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  SyncFolder(dir);
  return true;
}

bool Delete(const std::string& path) {
  std::error_code ec;
  // Also false when there was nothing to delete.
  return fs::remove(path, ec);
}

std::string Combine(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  std::string out(dir);
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

// Empty for a bare file name, which WriteAllBytesAtomic and SyncFolder take as the current folder.
std::string ParentDirectory(const std::string& path) { return fs::path(path).parent_path().string(); }

}  // namespace engine::File
