#pragma once
// The queue through which other threads hand work to the main thread.
//
// The engine drains it once per frame, in the PostedActions phase. Threads that
// may outlive the engine (the HTTP workers, socket readers) keep a shared_ptr
// to the queue rather than a pointer to the engine: once the engine is gone the
// queue is closed and further posts are dropped, so a late completion can never
// touch a dead engine.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Queues an action; false (and the action is dropped) once the queue is closed.
  bool Post(std::function<void()> action) {
    {
      std::lock_guard lock(m_mutex);
      if (m_closed) return false;
      m_actions.push_back(std::move(action));
    }
    m_posted.notify_all();
    return true;
  }
  // Takes every queued action (main thread).
  std::vector<std::function<void()>> TakeAll() {
    std::vector<std::function<void()>> out;
    std::lock_guard lock(m_mutex);
    out.swap(m_actions);
    return out;
  }
  // Drops what is queued and refuses further posts (engine shut-down).
  void Close() {
    std::vector<std::function<void()>> dropped;
    {
      std::lock_guard lock(m_mutex);
      m_closed = true;
      dropped.swap(m_actions);
    }
    m_posted.notify_all();
  }
  bool IsClosed() const {
    std::lock_guard lock(m_mutex);
    return m_closed;
  }
  size_t Size() const {
    std::lock_guard lock(m_mutex);
    return m_actions.size();
  }
  // Blocks until at least `count` actions are queued (or the queue is closed)
  // or the time-out passes; true when they are. For tests and tools that step
  // frames while other threads work: they wait on the work, never by sleeping.
  bool WaitForWork(std::chrono::milliseconds timeout, size_t count = 1) const {
    std::unique_lock lock(m_mutex);
    return m_posted.wait_for(lock, timeout, [&] { return m_closed || m_actions.size() >= count; }) && !m_closed;
  }

 private:
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_posted;
  std::vector<std::function<void()>> m_actions;
  bool m_closed = false;
};

}  // namespace engine
