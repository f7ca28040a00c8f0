#pragma once
// The phone's interface thread: work posted by Android code (an activity's
// "runOnUiThread") runs here, in order, on one thread of its own that starts
// with the first post. `WaitIdle` blocks until everything posted so far ran
// (for tests and for shutting down); `IsCurrent` tells whether the caller is
// that thread (Android refuses some view calls anywhere else).

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class AndroidUiThread {
 public:
  static AndroidUiThread& Get();

  ~AndroidUiThread();

  void Post(std::function<void()> work);
  void WaitIdle();
  bool IsCurrent() const;

 private:
  AndroidUiThread() = default;
  void Loop();

  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<std::function<void()>> m_queue;
  bool m_running = false;  // the task in hand
  bool m_stop = false;
  std::thread m_thread;
};

}  // namespace engine
