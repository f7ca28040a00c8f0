#pragma once
// A bound of real time on a test whose code under test loops until a
// condition holds, and would loop for good when that code is wrong: while the
// guard lives, a watcher thread waits; when the bound passes first, it names
// the test and ends the test program at once with a failing status, so the
// test fails in seconds instead of running into the test runner's time-out.
//
//   testsupport::TimeBound bound(std::chrono::seconds(5));

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class TimeBound {
 public:
  explicit TimeBound(std::chrono::seconds limit) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("a test");
    m_watcher = std::thread([this, limit, name = std::move(name)] {
      std::unique_lock lock(m_mutex);
      if (m_changed.wait_for(lock, limit, [this] { return m_done; })) return;
      std::fprintf(stderr, "%s: still running after %lld s, its bound: it loops without end\n", name.c_str(),
                   static_cast<long long>(limit.count()));
      std::fflush(stderr);
      std::_Exit(EXIT_FAILURE);
    });
  }
  ~TimeBound() {
    {
      std::lock_guard lock(m_mutex);
      m_done = true;
    }
    m_changed.notify_all();
    m_watcher.join();
  }
  TimeBound(const TimeBound&) = delete;
  TimeBound& operator=(const TimeBound&) = delete;

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_done = false;
  std::thread m_watcher;
};

}  // namespace testsupport
