/*
 * Runs fuzz input against a client world that is rebuilt for each input. StartWorld makes the
 * engine and its content, RunLines splits the text and either steps frames or hands a message to
 * the caller's callback, and DropWorld tears the world down. The folders and the content flag live
 * in a static that outlasts each engine, so installed data is reused.
 */
#include "support/WorldRun.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "app/GClientStartup.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "net/KavraEngine.h"
#include "net/protocol/OpCodeBodies.h"
#include "startup/GAssetBundleMgr.h"
#include "support/FuzzSupport.h"
#include "support/WorldFixture.h"
#include "world/GFieldLayers.h"

namespace fuzzsupport {

namespace {

struct Run {
  std::string data = Folder("data"), persistent = Folder("persistent");
  std::unique_ptr<engine::Engine> engine;
  bool contentReady = false;  // the master data (and templates) are in the data folder
};

Run& TheRun() {
  static Run run;
  return run;
}

}  // namespace

void StartWorld(const std::function<void()>& installContent) {
  Run& run = TheRun();
  engine::ApplicationSettings settings;
  settings.dataPath = run.data;
  settings.persistentDataPath = run.persistent;
  // The new engine is built before the assignment destroys an old one; calling DropWorld first
  // keeps the two from overlapping.
  run.engine = std::make_unique<engine::Engine>(settings);
  GClientStartup::RegisterSubsystems();
  GFieldLayers::Register();
  testsupport::SetUpWorldContent();
  if (!run.contentReady) {
    engine::Console::SetStandardErrorEnabled(false);
    GClientStartup::BindSeams();
    installContent();
    run.contentReady = true;
  }
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
  KavraEngine::HandlerSource = nullptr;  // the client's own table
  KavraEngine::Get();
}

void DropWorld() {
  // Singletons go while the engine they may refer to still exists.
  GSingletoneMgr::Get()->Clear();
  TheRun().engine.reset();
}

void StepWorld(int n, float dt) {
  if (engine::Engine* e = TheRun().engine.get()) e->StepFrames(n, dt);
}

std::optional<OperationCode> OpOf(std::string_view word) {
  int32_t number = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
  // Only a word that is a number to its last character counts as one: "12a" goes on to the name
  // search, while a number without a body row ends here.
  if (ec == std::errc() && end == word.data() + word.size()) {
    if (FindOpCodeBody(static_cast<OperationCode>(number))) return static_cast<OperationCode>(number);
    return std::nullopt;
  }
  for (const OpCodeBodyRow& row : OpCodeBodyRows())
    if (ToString(row.Code) == word) return row.Code;
  return std::nullopt;
}

void RunLines(std::string_view input, int most, float dt,
              const std::function<void(OperationCode, std::string_view rest)>& message) {
  size_t from = 0;
  while (from < input.size()) {
    // Without a final newline find gives npos, which min cuts to the input's size; from then
    // passes the end and the loop stops.
    const size_t end = std::min(input.find('\n', from), input.size());
    const std::string_view line = input.substr(from, end - from);
    from = end + 1;
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    // npos + 1 would wrap to 0 and yield the whole line, hence the test.
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    if (word == "frames") {
      // Stays 0 when no number can be read. With most at 100, "frames 500" steps 100.
      int n = 0;
      std::from_chars(rest.data(), rest.data() + rest.size(), n);
      StepWorld(std::clamp(n, 0, most), dt);
    } else if (const std::optional<OperationCode> op = OpOf(word)) {
      message(*op, rest);
    }
  }
}

}  // namespace fuzzsupport
