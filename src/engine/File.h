#pragma once
// Whole-file reading and writing. Writes are atomic: the text goes to a temporary
// file in the same folder, is flushed to the disk, and then replaces the target
// (the folder is flushed after the rename), so a crash leaves either the old or
// the new file, never half of one. A process killed during a write leaves its
// temporary behind, named "<target>.<pid>-<serial>.partial";
// RemoveStaleTemporaries clears those at start.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::File {

bool Exists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadAllBytes(const std::string& path);
// Exactly `size` bytes at `offset` of an open file, or nothing when they cannot
// all be read.
std::optional<std::string> ReadBytesAt(int fd, uint64_t offset, uint64_t size);
// Writes atomically, creating the folder when needed; false on failure.
bool WriteAllBytesAtomic(const std::string& path, std::string_view bytes);
bool Delete(const std::string& path);

// The temporary that a write of `path` by process `pid` goes through.
std::string TemporaryPathFor(const std::string& path, long pid, unsigned serial);
// Whether a file name is a write's temporary (also "<target>.tmp<pid>_<serial>",
// the name earlier builds used); its writer's process id goes to `pid`.
bool IsTemporaryName(std::string_view name, long* pid = nullptr);
// Removes the temporaries that writers killed mid-write left in the folder
// (and in its subfolders when `recursive`; only those of the file named `of`
// when given): those whose process has ended, and those of this process's id,
// which an earlier process of the same id left. Called at start, before this
// process writes there. Returns how many went.
int RemoveStaleTemporaries(const std::string& folder, bool recursive = true, std::string_view of = {});

// For tests of a full disk: the bytes the disk still takes, process-wide. A
// write that does not fit fails part-way, as on a full disk (the temporary
// file is removed, the target stays as it was). Negative: no limit (the
// default); a test that sets it sets it back.
void SetFreeSpaceForTesting(int64_t bytes);
// "a/b" joined with "c" is "a/b/c".
std::string Combine(std::string_view dir, std::string_view name);
std::string ParentDirectory(const std::string& path);

}  // namespace engine::File
