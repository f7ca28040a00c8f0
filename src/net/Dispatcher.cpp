/*
 * Actions pass from any thread through one locked deque to the thread that drains it, and run
 * there outside the lock.
 */
#include "net/Dispatcher.h"

#include <exception>

#include "core/Debug.h"

Dispatcher& Dispatcher::Singleton() {
  static Dispatcher instance;
  return instance;
}

void Dispatcher::QueueAction(Action action) {
  // An empty std::function would throw when called and so end a frame's drain; it is dropped here
  // instead.
  if (!action) return;
  {
    std::lock_guard lock(m_Lock);
    m_ActionQueue.push_back(std::move(action));
  }
  // Notifying after the lock is released lets a woken waiter take it at once.
  m_Queued.notify_all();
}

void Dispatcher::Update() {
  for (;;) {
    Action action;
    {
      std::lock_guard lock(m_Lock);
      if (m_ActionQueue.empty()) return;
      // The action leaves the queue before it runs, so one that throws is not tried again.
      action = std::move(m_ActionQueue.front());
      m_ActionQueue.pop_front();
    }
    try {
      // With the lock released, an action may itself call QueueAction without deadlock.
      action();
    } catch (const std::exception& e) {
      Debug::LogException(e);
      return;
    } catch (...) {
      Debug::LogWarning("Dispatcher: an action failed with an unknown exception");
      return;
    }
  }
}

size_t Dispatcher::Count() const {
  std::lock_guard lock(m_Lock);
  return m_ActionQueue.size();
}

bool Dispatcher::WaitForAction(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_Lock);
  // The predicate is tested under the lock, which covers spurious wake-ups and actions queued
  // before the wait.
  return m_Queued.wait_for(lock, timeout, [this] { return !m_ActionQueue.empty(); });
}
