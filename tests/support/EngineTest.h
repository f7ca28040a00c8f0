#pragma once
// Test fixture: a fresh engine per test with its own data folders under a
// temporary directory, the console captured, and every singleton destroyed at
// the end (as the client does at quit).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Console.h"
#include "engine/Engine.h"

namespace testsupport {

struct ConsoleLine {
  engine::LogLevel level;
  std::string text;
};

// Collects console lines while alive.
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  const std::vector<ConsoleLine>& lines() const { return m_lines; }
  bool Contains(engine::LogLevel level, const std::string& fragment) const;
  bool Contains(const std::string& fragment) const;
  size_t Count(engine::LogLevel level) const;
  void Clear() { m_lines.clear(); }

 private:
  int m_sink;
  std::vector<ConsoleLine> m_lines;
};

// A fresh, empty temporary folder, removed when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Ends the running engine (singletons cleared first) and starts a new one on
  // the same folders: what a restart of the process sees.
  void RestartEngine();
  engine::ApplicationSettings MakeSettings() const;
  // Turns the log's master switch on, so warnings reach the console capture.
  void EnableLog();

  void Step(int frames = 1, float dt = 1.0f / 30.0f) { m_engine->StepFrames(frames, dt); }
  // Steps frames of `dt` until the condition holds, at most `frames` of them
  // (none when it holds already); true when it held. For what the frames
  // themselves bring about; work of other threads waits with testsupport::StepUntil
  // (support/StepUntil.h), bounded by real time.
  template <class F>
  bool StepUntil(F&& condition, int frames, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < frames && !condition(); ++i) Step(1, dt);
    return static_cast<bool>(condition());
  }

  std::unique_ptr<TempDir> m_dir;
  std::unique_ptr<ConsoleCapture> m_console;
  std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace testsupport
