// An engine of its own for a benchmark: data and persistent folders in a fresh
// temporary folder named after the benchmark and the process, the console kept
// off standard error, and the client's resource folders the benchmark names
// copied into the data folder. Its end clears the singletons, the engine and
// the seam ledger, then removes the folder; a benchmark's own members go
// before it.

#pragma once

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/GClientStartup.h"
#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"

class BenchEngine {
 public:
  // `resources`: folders of data/Resources ("Monster", "Manager", ...).
  explicit BenchEngine(const std::string& name, std::initializer_list<const char*> resources = {}) {
    engine::Console::SetStandardErrorEnabled(false);
    m_root = (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_root);
    engine::ApplicationSettings s;
    s.dataPath = m_root + "/data";
    s.persistentDataPath = m_root + "/persistent";
    std::filesystem::create_directories(s.dataPath + "/Resources");
    for (const char* folder : resources)
      std::filesystem::copy(std::string(CLIENT_DATA_DIR) + "/Resources/" + folder, s.dataPath + "/Resources/" + folder,
                            std::filesystem::copy_options::recursive);
    m_engine = std::make_unique<engine::Engine>(s);
    // What the client's start-up registers with every engine (the bindings the
    // foundations call up through, the component types).
    GClientStartup::RegisterSubsystems();
  }
  ~BenchEngine() {
    GSingletoneMgr::Get()->Clear();
    m_engine.reset();
    GSeams::Reset();
    std::filesystem::remove_all(m_root);
  }
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  std::string dataPath() const { return m_root + "/data"; }
  // Frames of 1/30 s.
  void Step(int frames = 1) { m_engine->StepFrames(frames, 1.0f / 30.0f); }

 private:
  std::string m_root;
  std::unique_ptr<engine::Engine> m_engine;
};
