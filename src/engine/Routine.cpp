#include "engine/Routine.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (m_handle) m_handle.destroy();
    m_handle = o.m_handle;
    o.m_handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    if (p.record) p.record->leaf = p.parent;
    return p.parent;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto& cp = child.promise();
  cp.parent = parent;
  cp.record = parent.promise().record;
  if (cp.record) cp.record->leaf = child;
  return child;
}

void Routine::NestedAwaiter::await_resume() {
  if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

namespace detail {
void BeginWait(Routine::Handle h, WaitKind kind) {
  RoutineRecord* rec = h.promise().record;
  if (!rec) return;
  rec->wait = kind;
  rec->waitFrame = Time::frameCount();
  rec->leaf = h;
}
}  // namespace detail

void NextFrame::await_suspend(Routine::Handle h) const noexcept { detail::BeginWait(h, WaitKind::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  detail::BeginWait(h, WaitKind::ScaledSeconds);
  if (auto* rec = h.promise().record) rec->waitUntil = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  detail::BeginWait(h, WaitKind::RealSeconds);
  if (auto* rec = h.promise().record) rec->waitUntil = Time::realtimeSinceStartupAsDouble() + seconds;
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

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto rec = std::make_shared<RoutineRecord>();
  rec->root = rec->leaf = h;
  rec->owner = owner;
  if (owner) rec->ownerLife = owner->Life();
  h.promise().record = rec.get();
  m_records.push_back(rec);
  Resume(rec.get());
  return Coroutine(rec);
}

void RoutineScheduler::Resume(RoutineRecord* rec) {
  rec->wait = WaitKind::None;
  if (rec->condition) rec->condition = nullptr;
  if (rec->operation) rec->operation.reset();
  if (rec->other) rec->other.reset();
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

void RoutineScheduler::Finish(RoutineRecord& rec) {
  if (rec.done) return;
  rec.done = true;
  Routine::Handle root = rec.root;
  rec.root = rec.leaf = {};
  rec.condition = nullptr;
  rec.operation.reset();
  rec.other.reset();
  if (root) root.destroy();  // also destroys the nested frames it holds
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineRecord>& rec) {
  if (!rec || rec->done) return;
  if (rec->running)
    rec->stopRequested = true;
  else
    Finish(*rec);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (size_t i = 0; i < m_records.size(); ++i) {
    auto rec = m_records[i];
    if (rec->owner == owner && !rec->done) Stop(rec);
  }
}

bool RoutineScheduler::IsReady(const RoutineRecord& rec) const {
  if (rec.waitFrame >= Time::frameCount()) return false;
  switch (rec.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      return Time::timeAsDouble() >= rec.waitUntil;
    case WaitKind::RealSeconds:
      return Time::realtimeSinceStartupAsDouble() >= rec.waitUntil;
    case WaitKind::EndOfFrame:
      return false;
    case WaitKind::Condition: {
      // A copy: the condition may stop its own routine, which drops the stored one.
      std::function<bool()> condition = rec.condition;
      return !condition || condition();
    }
    case WaitKind::Operation:
      return !rec.operation || rec.operation->IsDone();
    case WaitKind::OtherRoutine:
      return !rec.other || rec.other->done;
  }
  return true;
}

// A routine whose behaviour is going away this frame does not run again.
static bool OwnerGoing(const RoutineRecord& rec) {
  if (!rec.owner) return false;
  if (!rec.ownerLife || !rec.ownerLife->object) return true;
  if (rec.owner->IsDestroying()) return true;
  auto* go = rec.owner->gameObject();
  return !go || go->IsDestroying();
}

void RoutineScheduler::RunFramePhase() {
  ++m_walkDepth;
  const size_t n = m_records.size();
  for (size_t i = 0; i < n; ++i) {
    // Records stay allocated during the walk (compaction waits for its end).
    RoutineRecord* rec = m_records[i].get();
    if (rec->done || rec->running || rec->wait == WaitKind::EndOfFrame || OwnerGoing(*rec)) continue;
    bool ready = false;
    try {
      ready = IsReady(*rec);
    } catch (const std::exception& e) {
      Console::Error(std::string("routine wait condition threw: ") + e.what());
      Finish(*rec);
      continue;
    }
    if (ready && !rec->done) Resume(rec);  // the condition may have stopped it
  }
  --m_walkDepth;
  Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
  ++m_walkDepth;
  const size_t n = m_records.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRecord* rec = m_records[i].get();
    if (!rec->done && !rec->running && rec->wait == WaitKind::EndOfFrame && !OwnerGoing(*rec)) Resume(rec);
  }
  --m_walkDepth;
  Compact();
}

void RoutineScheduler::Compact() {
  if (m_walkDepth > 0) return;
  m_records.erase(std::remove_if(m_records.begin(), m_records.end(), [](const auto& r) { return r->done; }),
                  m_records.end());
}

void RoutineScheduler::Clear() {
  ++m_walkDepth;
  for (size_t i = 0; i < m_records.size(); ++i) {
    auto rec = m_records[i];
    Finish(*rec);
  }
  --m_walkDepth;
  m_records.clear();
}

size_t RoutineScheduler::ActiveCount() const {
  return static_cast<size_t>(std::count_if(m_records.begin(), m_records.end(), [](const auto& r) { return !r->done; }));
}

}  // namespace engine
