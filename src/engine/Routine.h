#pragma once
// Routines: resumable per-frame procedures written as C++20 coroutines.
//
//   engine::Routine Blink(Widget* w) {
//     for (;;) { w->Toggle(); co_await engine::WaitForSeconds{0.5f}; }
//   }
//   behaviour->StartCoroutine(Blink(w));
//
// The first step runs inside StartCoroutine. A routine waits for the next frame,
// scaled or real seconds, the end of the frame, a condition, a waitable operation,
// another started routine, or runs a nested routine (`co_await Child()`), which
// starts at once and hands back to its parent the moment it ends. Every wait but
// the end of the frame resumes at the earliest in the next frame's routine phase.
// A routine stops when its behaviour's game object is deactivated or destroyed, or
// when asked; it goes on while only the behaviour is disabled.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {

class Behaviour;
class RoutineScheduler;
struct RoutineRecord;

// Something a routine can wait on: an asynchronous load, a request, ...
class Waitable {
 public:
  virtual ~Waitable() = default;
  virtual bool IsDone() const = 0;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineRecord* record = nullptr;
    Handle parent;
    std::exception_ptr exception;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
    // Frames come from the engine's block pool.
    static void* operator new(size_t size) { return detail::PoolAllocate(size); }
    static void operator delete(void* frame, size_t size) noexcept { detail::PoolFree(frame, size); }
  };

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(m_handle); }
  Handle Release() {
    Handle h = m_handle;
    m_handle = {};
    return h;
  }

  // `co_await Child()` runs the child as part of this routine.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{m_handle}; }

 private:
  Handle m_handle;
};

enum class WaitKind : uint8_t {
  None,
  NextFrame,
  ScaledSeconds,
  RealSeconds,
  EndOfFrame,
  Condition,
  Operation,
  OtherRoutine,
};

// The scheduler's record of one started routine. What the frame phase reads
// of every record comes first.
struct RoutineRecord {
  WaitKind wait = WaitKind::None;
  bool listed = false;
  bool running = false;
  bool done = false;
  bool stopRequested = false;
  bool ownerGone = false;  // its behaviour went away without stopping it (no engine)
  int64_t waitFrame = 0;   // frame in which the wait began
  Behaviour* owner = nullptr;  // null once ownerGone
  Routine::Handle root;
  Routine::Handle leaf;  // the innermost running (or waiting) frame
  RoutineScheduler* scheduler = nullptr;
  double waitUntil = 0.0;  // for the timed waits
  uint64_t sequence = 0;  // start order among all routines
  // The owner's list of its routines (Behaviour::m_routines), newest first.
  RoutineRecord* ownerPrev = nullptr;
  RoutineRecord* ownerNext = nullptr;
  std::function<bool()> condition;
  std::shared_ptr<Waitable> operation;
  std::shared_ptr<RoutineRecord> other;
};

// Handle of a started routine (empty when the start was refused).
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineRecord> r) : m_record(std::move(r)) {}
  bool IsValid() const { return static_cast<bool>(m_record); }
  bool IsDone() const { return !m_record || m_record->done; }
  const std::shared_ptr<RoutineRecord>& Record() const { return m_record; }
  explicit operator bool() const { return IsValid(); }

  struct Awaiter {
    std::shared_ptr<RoutineRecord> other;
    bool await_ready() const noexcept { return !other || other->done; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{m_record}; }

 private:
  std::shared_ptr<RoutineRecord> m_record;
};

namespace detail {
// Stores a wait in the running routine's record (the awaiters below use it).
void BeginWait(Routine::Handle h, WaitKind kind);
}  // namespace detail

// g++ 12 destroys some temporaries of a co_await operand twice: an aggregate
// made in the operand, and any temporary made to build the awaiter (a lambda
// with owning captures, say). So the awaiters that own something have
// constructors, and a callable that owns something (captures a shared_ptr or a
// string by value) is put in a local before `co_await WaitUntil{callable}`.
// Callables capturing by reference are safe in place.

// Resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume once this many seconds of scaled game time have passed.
struct WaitForSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume once this many seconds of real time have passed (ignores the time scale).
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume in this frame's end-of-frame phase.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume in the first routine phase (from the next frame on) in which the
// condition holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume once the condition stops holding.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume once the operation is done (checked from the next frame on).
struct WaitFor {
  explicit WaitFor(std::shared_ptr<Waitable> op) : operation(std::move(op)) {}
  std::shared_ptr<Waitable> operation;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Runs the started routines; owned by the engine, whose clock it reads.
//
// Costs: a frame walks the started routines once; the end of the frame walks
// only those waiting for it; stopping the routines of a behaviour (its
// destruction, its object's deactivation) touches only its own routines.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : m_clock(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  Coroutine Start(Behaviour* owner, Routine routine);
  void Stop(const std::shared_ptr<RoutineRecord>& record);
  // Stops every routine of `owner`, in the order they were started, also those
  // that stopping starts.
  void StopAll(Behaviour* owner);
  // A behaviour going away takes its routines off its list (they have been
  // stopped unless the engine is gone).
  static void Forget(Behaviour& owner);
  // Resumes the routines whose wait (other than the end of the frame) is over.
  void RunFramePhase();
  // Resumes the routines waiting for the end of the frame.
  void RunEndOfFramePhase();
  // Destroys every routine (engine shut-down).
  void Clear();

  size_t ActiveCount() const;
  const Clock& clock() const { return m_clock; }

 private:
  friend void detail::BeginWait(Routine::Handle h, WaitKind kind);

  void Resume(RoutineRecord* record);
  void Stop(RoutineRecord& record);
  void Finish(RoutineRecord& record);
  bool IsReady(const RoutineRecord& record) const;
  void Unlist(RoutineRecord& record);
  void Compact();

  const Clock& m_clock;
  // In start order; finished records go at the next compaction.
  std::vector<std::shared_ptr<RoutineRecord>> m_records;
  // Routines that began waiting for the end of the frame; finished ones leave
  // at the compaction, before their record can go.
  std::vector<RoutineRecord*> m_endOfFrame;
  uint64_t m_nextSequence = 0;
  size_t m_finished = 0;  // records finished since the last compaction
  int m_walkDepth = 0;
};

}  // namespace engine
