/*
 * Runs posted functions in order on one thread that the first accepted post starts. Posters,
 * waiters and the loop share the queue and flags under one mutex, and the destructor lets the loop
 * drain the queue before joining it.
 */
#include "engine/android/AndroidUiThread.h"

namespace engine {

AndroidUiThread& AndroidUiThread::Get() {
  static AndroidUiThread thread;
  return thread;
}

AndroidUiThread::~AndroidUiThread() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void AndroidUiThread::Post(std::function<void()> work) {
  if (!work) return;
  {
    std::lock_guard lock(m_mutex);
    if (m_stop) return;
    m_queue.push_back(std::move(work));
    if (!m_thread.joinable()) m_thread = std::thread([this] { Loop(); });
  }
  m_wake.notify_one();
}

void AndroidUiThread::WaitIdle() {
  std::unique_lock lock(m_mutex);
  // m_running covers the task already taken off the queue. A task must not call this itself, since
  // its own flag stays set until it returns.
  m_idle.wait(lock, [this] { return m_queue.empty() && !m_running; });
}

bool AndroidUiThread::IsCurrent() const {
  std::lock_guard lock(m_mutex);
  return m_thread.get_id() == std::this_thread::get_id();
}

void AndroidUiThread::Loop() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
    if (m_queue.empty()) return;  // stopping with nothing left
    std::function<void()> work = std::move(m_queue.front());
    m_queue.pop_front();
    m_running = true;
    // Unlocked while the task runs, so that it can call Post or IsCurrent.
    lock.unlock();
    work();
    lock.lock();
    m_running = false;
    if (m_queue.empty()) m_idle.notify_all();
  }
}

}  // namespace engine
