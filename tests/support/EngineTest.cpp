/*
 * Gives each test a fresh engine with its own temporary folder and a record of the console output.
 * SetUp builds the folder, the capture and then the engine, whose settings point into that folder;
 * TearDown clears the singletons first and then undoes those three in reverse. RestartEngine swaps
 * the engine in mid-test.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "core/GLog.h"
#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "app/GClientStartup.h"
#include "core/GCommandHandlers.h"

namespace testsupport {

ConsoleCapture::ConsoleCapture() {
  m_sink = engine::Console::AddSink([this](engine::LogLevel l, std::string_view t) {
    // The view need not outlive the call, so the text is copied.
    m_lines.push_back({l, std::string(t)});
  });
}

ConsoleCapture::~ConsoleCapture() { engine::Console::RemoveSink(m_sink); }

bool ConsoleCapture::Contains(engine::LogLevel level, const std::string& fragment) const {
  for (auto& l : m_lines)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool ConsoleCapture::Contains(const std::string& fragment) const {
  for (auto& l : m_lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t ConsoleCapture::Count(engine::LogLevel level) const {
  size_t n = 0;
  for (auto& l : m_lines) n += l.level == level;
  return n;
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // Process id and counter keep folders apart: process 412 gets clienttest_412_0, then
  // clienttest_412_1.
  auto base = std::filesystem::temp_directory_path() /
              ("clienttest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  m_path = base.string();
}

TempDir::~TempDir() {
  // With an error code a failed delete is ignored; a throw from a destructor would end the
  // process.
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

engine::ApplicationSettings EngineTest::MakeSettings() const {
  engine::ApplicationSettings s;
  s.dataPath = m_dir->path() + "/data";
  s.persistentDataPath = m_dir->path() + "/persistent";
  std::filesystem::create_directories(s.dataPath);
  return s;
}

void EngineTest::SetUp() {
  engine::Console::SetStandardErrorEnabled(false);
  m_dir = std::make_unique<TempDir>();
  m_console = std::make_unique<ConsoleCapture>();
  // MakeSettings reads m_dir, so the folder must exist by now.
  m_engine = std::make_unique<engine::Engine>(MakeSettings());
  // What the client's start-up registers with every engine.
  GClientStartup::RegisterSubsystems();
}

void EngineTest::TearDown() {
  GSingletoneMgr::Get()->Clear();
  m_engine.reset();
  // After the engine: its teardown may still reach a seam. The process-wide
  // hooks go with the seams.
  GSeams::Reset();
  m_console.reset();
  m_dir.reset();
  engine::Console::SetStandardErrorEnabled(true);
}

// Folder, console capture and seams carry over, so files and captured lines from before the
// restart remain.
void EngineTest::RestartEngine() {
  GSingletoneMgr::Get()->Clear();
  // Reset first, or the new engine would be constructed while the old one still lives.
  m_engine.reset();
  GCommandHandlers::Clear();
  m_engine = std::make_unique<engine::Engine>(MakeSettings());
  GClientStartup::RegisterSubsystems();
}

void EngineTest::EnableLog() {
  if (GLog* log = GLog::Get()) log->SetEnable(true);
}

}  // namespace testsupport
