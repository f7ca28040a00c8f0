/*
 * Gives a fuzz target one lazily started engine on private folders, helpers for writing files, and
 * a way to stop the run with a message. Asking for the engine or for either data path builds the
 * same run object, which makes its folders, silences the console and starts the client. Everything
 * hangs off one temporary root folder, also made on first use. The two command-line writers end
 * the process once their output is written, so the code after them runs only when their flag is
 * absent.
 */
#include "support/FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "app/GClientStartup.h"

namespace fuzzsupport {

namespace {

// The run's temporary folder, removed at exit. Never destroyed: its exit
// handler, registered while it is made, runs after a static's destructor would.
const std::string& Root() {
  static const std::string& root = *new std::string([] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "clientfuzz_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so tmpl holds the real folder name afterwards.
    if (!::mkdtemp(tmpl.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    std::atexit([] {
      // The error_code overload reports a failed removal without throwing; an exception leaving an
      // exit handler would terminate the program.
      std::error_code ec;
      std::filesystem::remove_all(Root(), ec);
    });
    return tmpl;
  }());
  return root;
}

struct Run {
  std::string data, persistent;
  std::unique_ptr<engine::Engine> engine;

  Run() {
    data = Root() + "/data";
    persistent = Root() + "/persistent";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(persistent);
    // Warnings about bad input are what the targets provoke: keep them quiet.
    engine::Console::SetStandardErrorEnabled(false);
    engine::ApplicationSettings s;
    s.dataPath = data;
    s.persistentDataPath = persistent;
    engine = std::make_unique<engine::Engine>(s);
    // What the application does once its engine exists: seams bound, component
    // types registered.
    GClientStartup::Run();
  }
};

Run& TheRun() {
  // Left alive at exit (singletons may still point into the engine); only the
  // folder goes.
  static Run* run = new Run();
  return *run;
}

}  // namespace

engine::Engine& Engine() { return *TheRun().engine; }
const std::string& DataPath() { return TheRun().data; }
const std::string& PersistentDataPath() { return TheRun().persistent; }

// Starts no engine. The names "data" and "persistent" give the same folders as the shared run's,
// since both are joined to Root().
std::string Folder(const std::string& name) {
  const std::string path = Root() + "/" + name;
  std::filesystem::create_directories(path);
  return path;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers opening and
  // writing.
  if (!out) Fail(__FILE__, __LINE__, "cannot write " + path);
}

void WriteSeedsWhenAsked(int argc, char** argv, const std::function<void(std::vector<std::string>&)>& make) {
  const std::string_view flag = "--write-seeds=";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // substr clamps to the argument's length, so a shorter argument simply fails to match.
    if (arg.substr(0, flag.size()) != flag) continue;
    const std::string dir(arg.substr(flag.size()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> seeds;
    make(seeds);
    for (size_t n = 0; n < seeds.size(); ++n) WriteFile(dir + "/made-" + std::to_string(n), seeds[n]);
    std::exit(0);
  }
}

void WriteDictionaryWhenAsked(int argc, char** argv, const std::function<void(std::vector<std::string>&)>& make) {
  const std::string_view flag = "--write-dict=";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.substr(0, flag.size()) != flag) continue;
    std::vector<std::string> words;
    make(words);
    std::string text;
    for (const std::string& word : words) {
      text += '"';
      // Bytes are taken unsigned, so that 0x80 and above compare as large values and c >> 4 stays
      // within 0 to 15. A newline, 0x0A, is written as \x0A.
      for (unsigned char c : word) {
        if (c == '"' || c == '\\') {
          text += '\\';
          text += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
          static const char kHex[] = "0123456789ABCDEF";
          text += "\\x";
          text += kHex[c >> 4];
          text += kHex[c & 15];
        } else {
          text += static_cast<char>(c);
        }
      }
      text += "\"\n";
    }
    WriteFile(std::string(arg.substr(flag.size())), text);
    std::exit(0);
  }
}

void Fail(const char* file, int line, std::string_view message, std::string_view first, std::string_view second) {
  std::fprintf(stderr, "%s:%d: %.*s\n", file, line, static_cast<int>(message.size()), message.data());
  // Two empty texts print nothing more; if only one is empty, both lines still appear, so the
  // difference shows.
  if (!first.empty() || !second.empty()) {
    std::fprintf(stderr, "first:  %.*s\nsecond: %.*s\n", static_cast<int>(first.size()), first.data(),
                 static_cast<int>(second.size()), second.data());
  }
  std::abort();
}

}  // namespace fuzzsupport
