#pragma once
// The process-wide action queue through which the connection's threads hand
// work to the main thread.
//
// `QueueAction` may be called from any thread. `Update` runs on the main thread
// once per frame (KavraDispatcher calls it): it takes the actions out one at a
// time under the lock and runs each with the lock released, in the order they
// were queued, until it finds the queue empty, so that an action queued during
// the drain runs in the same frame. An exception escaping an action ends the
// drain for this frame; it is logged, and the rest waits for the next frame.
//
// Actions must not outlive what they capture: code that queues work for an
// object that can go away captures a weak handle and checks it when it runs.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class Dispatcher {
 public:
  using Action = std::function<void()>;

  static Dispatcher& Singleton();

  void QueueAction(Action action);
  void Update();

  size_t Count() const;
  // Blocks until at least one action is queued or the time-out passes; true when
  // the queue holds an action. For tests and tools that drive frames.
  bool WaitForAction(std::chrono::milliseconds timeout) const;

 private:
  Dispatcher() = default;
  mutable std::mutex m_Lock;
  mutable std::condition_variable m_Queued;
  std::deque<Action> m_ActionQueue;
};
