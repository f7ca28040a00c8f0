/*
 * Runs coroutines as per-frame routines. Start takes over a coroutine's frame, gives it a record
 * and runs its first step at once; each awaiter stores in that record what it waits for, and
 * control returns to Resume. The frame phase and the end-of-frame phase pick the records whose
 * wait is over and resume their leaf, the innermost nested frame. Since resumed code can start or
 * stop routines in the middle of a walk, finished records are only marked, and Compact drops them
 * once m_walkDepth is back to zero.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far is destroyed first, since this object is its sole owner; the source is
    // then emptied so that its destructor does not destroy the same frame again.
    if (m_handle) m_handle.destroy();
    m_handle = o.m_handle;
    o.m_handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

// Runs when a routine's body has ended. A nested routine passes control straight to its parent and
// makes it the leaf again; a root has no parent, so the no-op handle returns control to Resume,
// which finds the root done.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    if (p.record) p.record->leaf = p.parent;
    return p.parent;
  }
  return std::noop_coroutine();
}

// The child shares its parent's record and becomes its leaf, so a wait begun inside the child
// suspends the whole chain and the next Resume enters the child directly. Returning the handle
// starts the child at once.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto& cp = child.promise();
  cp.parent = parent;
  cp.record = parent.promise().record;
  if (cp.record) cp.record->leaf = child;
  return child;
}

void Routine::NestedAwaiter::await_resume() {
  // An exception that ended the child continues in the parent at its co_await, where it can be
  // caught; uncaught, it climbs to the root and is logged by Resume.
  if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

namespace detail {
void BeginWait(Routine::Handle h, WaitKind kind) {
  RoutineRecord* rec = h.promise().record;
  if (!rec) return;
  rec->wait = kind;
  // The frame phase compares this with the current frame to keep a wait from ending in the frame
  // it began in.
  rec->waitFrame = rec->scheduler->m_clock.frameCount;
  rec->leaf = h;
  if (kind == WaitKind::EndOfFrame) rec->scheduler->m_endOfFrame.push_back(rec);
}
}  // namespace detail

void NextFrame::await_suspend(Routine::Handle h) const noexcept { detail::BeginWait(h, WaitKind::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  detail::BeginWait(h, WaitKind::ScaledSeconds);
  // A deadline on the scaled clock: at time 2.0 a wait of 0.5 ends in the first frame phase with
  // time at 2.5 or more.
  if (auto* rec = h.promise().record) rec->waitUntil = rec->scheduler->clock().time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  detail::BeginWait(h, WaitKind::RealSeconds);
  if (auto* rec = h.promise().record) rec->waitUntil = rec->scheduler->clock().realtime + seconds;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept { detail::BeginWait(h, WaitKind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
  detail::BeginWait(h, WaitKind::Condition);
  if (auto* rec = h.promise().record) rec->condition = condition;
}

void WaitWhile::await_suspend(Routine::Handle h) const noexcept {
  detail::BeginWait(h, WaitKind::Condition);
  if (auto* rec = h.promise().record) {
    auto cond = condition;
    // Stored inverted, so IsReady handles both condition waits alike. An empty callable counts as
    // no longer holding and ends the wait at the next check.
    rec->condition = [cond] { return !cond || !cond(); };
  }
}

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
  detail::BeginWait(h, WaitKind::Operation);
  if (auto* rec = h.promise().record) rec->operation = operation;
}

void Coroutine::Awaiter::await_suspend(Routine::Handle h) noexcept {
  detail::BeginWait(h, WaitKind::OtherRoutine);
  if (auto* rec = h.promise().record) rec->other = other;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

// The returned handle may already be done, as the first step can run to the end. An empty routine
// gives an empty handle. The record is fully linked before that step, because the step may itself
// stop its owner's routines.
Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto rec = std::allocate_shared<RoutineRecord>(detail::PoolAllocator<RoutineRecord>());
  rec->root = rec->leaf = h;
  rec->owner = owner;
  rec->scheduler = this;
  rec->sequence = m_nextSequence++;
  if (owner) {
    rec->ownerNext = owner->m_routines;
    if (rec->ownerNext) rec->ownerNext->ownerPrev = rec.get();
    owner->m_routines = rec.get();
    rec->listed = true;
  }
  // Must precede the first resume: BeginWait and nested routines reach the record through the
  // promise.
  h.promise().record = rec.get();
  Coroutine started(rec);
  m_records.push_back(std::move(rec));
  // The local handle keeps the record alive through the step, even if a compaction runs inside it.
  Resume(started.Record().get());
  return started;
}

void RoutineScheduler::Resume(RoutineRecord* rec) {
  // Only the wait's own kind holds something (the awaiters set it after BeginWait).
  switch (rec->wait) {
    case WaitKind::Condition: rec->condition = nullptr; break;
    case WaitKind::Operation: rec->operation.reset(); break;
    case WaitKind::OtherRoutine: rec->other.reset(); break;
    default: break;
  }
  rec->wait = WaitKind::None;
  // While this is set, Stop only leaves a request, because a coroutine frame must not be destroyed
  // while it executes. The request is honoured below, once the routine has suspended.
  rec->running = true;
  rec->leaf.resume();
  rec->running = false;
  if (rec->root.done()) {
    if (auto ex = rec->root.promise().exception) {
      try {
        std::rethrow_exception(ex);
      } catch (const std::exception& e) {
        Console::Error(std::string("routine ended by an exception: ") + e.what());
      } catch (...) {
        Console::Error("routine ended by an unknown exception");
      }
    }
    Finish(*rec);
  } else if (rec->stopRequested) {
    Finish(*rec);
  }
}

// Takes the record out of its owner's list.
void RoutineScheduler::Unlist(RoutineRecord& rec) {
  // Makes a second call harmless: StopAll unlists a record before stopping it, and Finish then
  // unlists it again.
  if (!rec.listed) return;
  if (rec.ownerPrev)
    rec.ownerPrev->ownerNext = rec.ownerNext;
  else
    rec.owner->m_routines = rec.ownerNext;
  if (rec.ownerNext) rec.ownerNext->ownerPrev = rec.ownerPrev;
  rec.ownerPrev = rec.ownerNext = nullptr;
  rec.listed = false;
}

void RoutineScheduler::Forget(Behaviour& owner) {
  for (RoutineRecord* rec = owner.m_routines; rec;) {
    // Read before the links are cleared, or the walk would end after one record. The routines are
    // not destroyed here; ownerGone keeps the phases from resuming them.
    RoutineRecord* next = rec->ownerNext;
    rec->ownerPrev = rec->ownerNext = nullptr;
    rec->listed = false;
    rec->owner = nullptr;
    rec->ownerGone = true;
    rec = next;
  }
  owner.m_routines = nullptr;
}

void RoutineScheduler::Finish(RoutineRecord& rec) {
  if (rec.done) return;
  // Set before anything is destroyed: destructors of the routine's locals may call Stop on this
  // same record, which must then return early. For the same reason the handles are cleared before
  // the frame is destroyed.
  rec.done = true;
  ++m_finished;
  Unlist(rec);
  Routine::Handle root = rec.root;
  rec.root = rec.leaf = {};
  rec.condition = nullptr;
  rec.operation.reset();
  rec.other.reset();
  if (root) root.destroy();  // also destroys the nested frames it holds
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineRecord>& rec) {
  if (rec) Stop(*rec);
}

void RoutineScheduler::Stop(RoutineRecord& rec) {
  if (rec.done) return;
  if (rec.running)
    rec.stopRequested = true;
  else
    Finish(rec);
}

void RoutineScheduler::StopAll(Behaviour* owner) {
  if (!owner || !owner->m_routines) return;
  // Records stay allocated while they are stopped (compaction waits).
  ++m_walkDepth;
  // Stopping runs the destructors of the routines' locals, which may start
  // routines on the same owner (stopped in the next round) or destroy it.
  Engine* engine = Engine::Current();
  const WeakWhenFreeable<Behaviour> alive(owner, !engine || !engine->InTreeWalk());
  std::vector<RoutineRecord*> list;
  while (alive && owner->m_routines) {
    if (!owner->m_routines->ownerNext) {
      // One routine, the usual case: no list to sort.
      RoutineRecord* rec = owner->m_routines;
      // Unlisted before stopping, since a running routine is only marked by Stop and would
      // otherwise stay at the head of the list and keep this loop from ending.
      Unlist(*rec);
      Stop(*rec);
      continue;
    }
    list.clear();
    while (RoutineRecord* rec = owner->m_routines) {
      Unlist(*rec);
      list.push_back(rec);
    }
    // The owner's list is newest first, so the batch is sorted by sequence to stop the oldest
    // routine first.
    std::sort(list.begin(), list.end(), [](const RoutineRecord* a, const RoutineRecord* b) { return a->sequence < b->sequence; });
    for (RoutineRecord* rec : list) Stop(*rec);
  }
  --m_walkDepth;
}

bool RoutineScheduler::IsReady(const RoutineRecord& rec) const {
  switch (rec.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      return m_clock.time >= rec.waitUntil;
    case WaitKind::RealSeconds:
      return m_clock.realtime >= rec.waitUntil;
    case WaitKind::EndOfFrame:
      // Left to RunEndOfFramePhase.
      return false;
    case WaitKind::Condition: {
      // A copy: the condition may stop its own routine, which drops the stored one.
      std::function<bool()> condition = rec.condition;
      return !condition || condition();
    }
    case WaitKind::Operation:
      return !rec.operation || rec.operation->IsDone();
    case WaitKind::OtherRoutine:
      // A routine that was stopped counts as done too, so its waiters go on.
      return !rec.other || rec.other->done;
  }
  return true;
}

// A routine whose behaviour is going away this frame does not run again.
static bool OwnerGoing(const RoutineRecord& rec) {
  if (rec.ownerGone) return true;
  // The cheap test first: while nothing is being destroyed, no owner needs to be looked at.
  if (!rec.owner || !Object::AnyDestroying()) return false;
  if (rec.owner->IsDestroying()) return true;
  auto* go = rec.owner->gameObject();
  return !go || go->IsDestroying();
}

void RoutineScheduler::RunFramePhase() {
  ++m_walkDepth;
  const int64_t frame = m_clock.frameCount;
  // Fixed at the start: routines started during the walk have already run their first step and are
  // not visited. Access is by index because such a start can reallocate the vector.
  const size_t n = m_records.size();
  for (size_t i = 0; i < n; ++i) {
    // Records stay allocated during the walk (compaction waits for its end).
    RoutineRecord* rec = m_records[i].get();
    // Every wait ends in a later frame than the one it began in.
    if (rec->done || rec->running || rec->wait == WaitKind::EndOfFrame || rec->waitFrame >= frame || OwnerGoing(*rec))
      continue;
    bool ready = true;
    if (rec->wait != WaitKind::NextFrame && rec->wait != WaitKind::None) {
      try {
        ready = IsReady(*rec);
      } catch (const std::exception& e) {
        Console::Error(std::string("routine wait condition threw: ") + e.what());
        // A throwing condition ends the routine; the exception is logged, not passed into the
        // coroutine.
        Finish(*rec);
        continue;
      }
    }
    if (ready && !rec->done) Resume(rec);  // the condition may have stopped it
  }
  --m_walkDepth;
  Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
  if (m_endOfFrame.empty()) return;
  // Those that begin to wait now resume at the end of the next frame.
  std::vector<RoutineRecord*> waiting;
  waiting.swap(m_endOfFrame);
  // In start order, as in the frame phase.
  auto started = [](const RoutineRecord* a, const RoutineRecord* b) { return a->sequence < b->sequence; };
  // The list is in the order the waits began, which differs from start order when an older routine
  // begins its wait later.
  if (!std::is_sorted(waiting.begin(), waiting.end(), started)) std::sort(waiting.begin(), waiting.end(), started);
  ++m_walkDepth;
  for (RoutineRecord* rec : waiting) {
    if (rec->done || rec->wait != WaitKind::EndOfFrame) continue;
    if (rec->running || OwnerGoing(*rec)) {
      m_endOfFrame.push_back(rec);  // still waiting; its owner's destruction stops it
      continue;
    }
    Resume(rec);
  }
  --m_walkDepth;
  Compact();
}

void RoutineScheduler::Compact() {
  if (m_walkDepth > 0 || m_finished == 0) return;
  // Goes first, because it reads records through raw pointers that the next erase may leave
  // dangling.
  std::erase_if(m_endOfFrame, [](const RoutineRecord* r) { return r->done; });
  std::erase_if(m_records, [](const auto& r) { return r->done; });
  m_finished = 0;
}

void RoutineScheduler::Clear() {
  ++m_walkDepth;
  // The size is read anew each round, so routines started by destructors during the shut-down are
  // finished too. The raised walk depth keeps a compaction from shifting the indexes.
  for (size_t i = 0; i < m_records.size(); ++i) {
    auto rec = m_records[i];
    Finish(*rec);
  }
  --m_walkDepth;
  m_records.clear();
  m_endOfFrame.clear();
  m_finished = 0;
}

size_t RoutineScheduler::ActiveCount() const {
  // Finished records can linger until the next compaction, so the vector's size would count too
  // many.
  return static_cast<size_t>(std::count_if(m_records.begin(), m_records.end(), [](const auto& r) { return !r->done; }));
}

}  // namespace engine
