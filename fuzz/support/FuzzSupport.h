#pragma once
// What every fuzz target shares: one engine for the whole run, started as the
// client starts it, on data folders of its own under a temporary folder
// (removed at exit), with the console kept
// off the standard error; and the check that stops the run on a broken
// promise, so that libFuzzer keeps the input.
//
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//     fuzzsupport::Engine();                       // made on first use
//     ...
//     FUZZ_CHECK(again == first, "a second read differs");
//     return 0;
//   }

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace fuzzsupport {

// The running engine, made on the first call.
engine::Engine& Engine();
// The engine's data folder and persistent data folder.
const std::string& DataPath();
const std::string& PersistentDataPath();
// A folder of that name under the run's temporary folder (made when missing,
// removed at exit), for a target that makes engines of its own.
std::string Folder(const std::string& name);

// Writes `bytes` to `path` (replacing it); stops the run when that fails.
void WriteFile(const std::string& path, std::string_view bytes);

// Prints the message and the two texts (when given), then aborts.
[[noreturn]] void Fail(const char* file, int line, std::string_view message, std::string_view first = {},
                       std::string_view second = {});

// Seeds that a target makes itself (records of every kind, say): when the
// command line holds --write-seeds=DIR (libFuzzer leaves "--" flags to the
// target), `make` fills the list, each seed goes to a file in DIR, and the
// program ends. Called from LLVMFuzzerInitialize.
void WriteSeedsWhenAsked(int argc, char** argv, const std::function<void(std::vector<std::string>&)>& make);
// The same for the target's dictionary: with --write-dict=FILE, `make` lists
// its words and FILE gets them in libFuzzer's dictionary form; the program
// ends (scripts/fuzz.sh hands the file to the run).
void WriteDictionaryWhenAsked(int argc, char** argv, const std::function<void(std::vector<std::string>&)>& make);

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzzsupport

#define FUZZ_CHECK(cond, message)                                  \
  do {                                                             \
    if (!(cond)) ::fuzzsupport::Fail(__FILE__, __LINE__, message); \
  } while (0)

// Two texts that must be equal.
#define FUZZ_CHECK_EQ(first, second, message)                                                    \
  do {                                                                                           \
    if (!((first) == (second))) ::fuzzsupport::Fail(__FILE__, __LINE__, message, first, second); \
  } while (0)
