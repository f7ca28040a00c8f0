#pragma once
// Whole-file reading and writing. Writes are atomic: the text goes to a temporary
// file in the same folder, is flushed to the disk, and then replaces the target,
// so a crash leaves either the old or the new file, never half of one.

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
// Writes atomically, creating the folder when needed; false on failure.
bool WriteAllBytesAtomic(const std::string& path, std::string_view bytes);
bool Delete(const std::string& path);

// For tests of a full disk: the bytes the disk still takes, process-wide. A
// write that does not fit fails part-way, as on a full disk (the temporary
// file is removed, the target stays as it was). Negative: no limit (the
// default); a test that sets it sets it back.
void SetFreeSpaceForTesting(int64_t bytes);
// "a/b" joined with "c" is "a/b/c".
std::string Combine(std::string_view dir, std::string_view name);
std::string ParentDirectory(const std::string& path);

}  // namespace engine::File
