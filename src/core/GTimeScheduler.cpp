/*
 * Offsets the device clock to server time and runs callbacks from polled lists. The map owns the
 * subscriptions, while the four lists hold only their keys. Update passes the coarse lists before
 * the finer ones and the per-frame list last; UpdatebySec counts the time, hands near-due keys
 * down, runs overdue ones and tidies the list at the end.
 */
#include "core/GTimeScheduler.h"

#include <algorithm>

#include "core/GLog.h"
#include "core/Time.h"

namespace {
constexpr size_t Index(GTimeScheduler::eType t) { return static_cast<size_t>(t); }
// A key stopped while its list is being passed; keys start at 1.
constexpr int kStoppedKey = 0;
}  // namespace

G_ENUM_TABLE(GTimeScheduler::eType, G_GTIME_SCHEDULER_E_TYPE_VALUES)

void GTimeScheduler::GMemo::Begin() {
  if (m_Act0) {
    std::function<void()> act = m_Act0;  // the callback may stop this subscription
    act();
  }
  // Time counted past the due moment is dropped, not carried into the next round.
  if (m_Loop) m_ElapsedTime = 0;
}

void GTimeScheduler::Initialize(engine::DateTime time) {
  TimeReset(time);
  const float now = Time::realtimeSinceStartup();
  m_Timmer.assign(3, now);
  // Indexed by the eType values, like m_Timmer, so the order must stay 1, 15, 60 s.
  m_RecordTime = {1.0f, 15.0f, 60.0f};
}

void GTimeScheduler::TimeReset(engine::DateTime time) {
  m_ServerSyncTime = time;
  // Server 12:00:05 against device 12:00:00 gives +5 s, which Now adds to each later reading of
  // the device clock.
  m_Disparity = time - engine::DateTime::Now();
  m_NowDay = time.Day();
}

engine::DateTime GTimeScheduler::Now() const { return engine::DateTime::Now() + m_Disparity; }

engine::TimeSpan GTimeScheduler::UntilMidnight() const {
  const engine::DateTime now = Now();
  return engine::DateTime(now.Year(), now.Month(), now.Day(), 23, 59, 59) - now;
}

int GTimeScheduler::SubscribeBySec(std::function<void()> callback, float seconds, bool loop) {
  const int key = GetNewKey();
  m_List[key] = std::make_shared<GMemo>(eType::None, key, std::move(callback), seconds, loop);
  m_Tick.push_back(key);
  return key;
}

int GTimeScheduler::SubscribeByType(std::function<void()> callback, eType type, bool loop) {
  const int key = GetNewKey();
  float period = 0.0f;
  switch (type) {
    case eType::_60Sec: period = 60.0f; break;
    case eType::_15Sec: period = 15.0f; break;
    case eType::_1Sec: period = 1.0f; break;
    // Period 0 in the per-frame list: due at the first pass that counts any time.
    case eType::None: break;
  }
  m_List[key] = std::make_shared<GMemo>(type, key, std::move(callback), period, loop);
  if (std::vector<int>* list = ListOf(type)) list->push_back(key);
  return key;
}

std::vector<int>* GTimeScheduler::ListOf(eType type) {
  switch (type) {
    case eType::_60Sec: return &m_60Sec;
    case eType::_15Sec: return &m_15Sec;
    case eType::_1Sec: return &m_1Sec;
    case eType::None: return &m_Tick;
  }
  return nullptr;
}

const std::vector<int>& GTimeScheduler::GetList(eType type) const {
  static const std::vector<int> none;
  const std::vector<int>* list = const_cast<GTimeScheduler*>(this)->ListOf(type);
  return list ? *list : none;
}

bool GTimeScheduler::StopSubscribe(int key) {
  auto found = m_List.find(key);
  if (found == m_List.end()) return false;
  // All four are searched because a looping key stays in its own list while it also waits in the
  // finer one.
  for (std::vector<int>* list : {&m_60Sec, &m_15Sec, &m_1Sec, &m_Tick}) {
    auto it = std::find(list->begin(), list->end(), key);
    if (it == list->end()) continue;
    // The list being passed keeps its places; the pass drops the entry at its end.
    if (list == m_Passing)
      *it = kStoppedKey;
    else
      list->erase(it);
  }
  m_List.erase(found);
  return true;
}

namespace {
GTimeScheduler::MidnightHub& Hub() {
  static GTimeScheduler::MidnightHub hub;
  return hub;
}
}  // namespace

void GTimeScheduler::BindMidnightHub(MidnightHub hub) { Hub() = hub; }

void GTimeScheduler::SubscribeMidNight(engine::Action callback) {
  if (Hub().add) Hub().add(std::move(callback));
}

void GTimeScheduler::StopSubscribeMidNight(engine::Action callback) {
  if (Hub().remove) Hub().remove(callback);
}

void GTimeScheduler::Update() {
  if (m_Timmer.size() == 3 && m_RecordTime.size() == 3) {
    for (eType type : {eType::_60Sec, eType::_15Sec, eType::_1Sec}) {
      const size_t i = Index(type);
      if (Time::realtimeSinceStartup() - m_Timmer[i] < m_RecordTime[i]) continue;
      // Adds the nominal period, not the measured time: a 15-s pass run after 15.4 s counts 15,
      // and the 0.4 s is not carried over.
      UpdatebySec(*ListOf(type), m_RecordTime[i], type);
      m_Timmer[i] = Time::realtimeSinceStartup();
    }
  }
  const float now = Time::realtimeSinceStartup();
  const float accrual = now - m_NowTick;
  if (!m_Tick.empty() && accrual > 0.0f) UpdatebySec(m_Tick, accrual, eType::None);
  // Moved on even when the list is empty, so idle time is not charged to a later subscriber.
  m_NowTick = now;
}

void GTimeScheduler::UpdatebySec(std::vector<int>& list, float accrual, eType type) {
  std::vector<int>* handDown = type == eType::_60Sec ? &m_15Sec : type == eType::_15Sec ? &m_1Sec : nullptr;
  const float handDownAt = type == eType::_60Sec ? 15.0f : 1.0f;
  std::vector<size_t> remove;
  m_Passing = &list;
  // Indexed, with the size read anew, because a callback may append to this list and move its
  // storage.
  for (size_t i = 0; i < list.size(); ++i) {
    const int key = list[i];
    if (key == kStoppedKey) continue;
    auto found = m_List.find(key);
    if (found == m_List.end()) {
      GLog::LogWarning("UpdatebySec Callback failed. Id : {0}, Type : {1}", key, type);
      continue;
    }
    // Keeps the subscription alive through Begin, even if its callback stops it and the map lets
    // go.
    std::shared_ptr<GMemo> memo = found->second;
    const bool staysHere = memo->IsLoop() && memo->GetScheduleType() == type;
    const float remain = memo->UpdateRemainTime(accrual);
    // Exactly 0 is not yet overdue: a 1-s entry has 0 left after its first pass and fires at -1 in
    // the second. A 60-s entry reaches 0 in its own pass, moves to the 15-s list and fires there
    // at -15.
    if (remain < 0.0f) {
      if (!staysHere) remove.push_back(i);
      memo->Begin();
    } else if (handDown && remain <= handDownAt) {
      if (!staysHere) remove.push_back(i);
      handDown->push_back(key);
    }
  }
  m_Passing = nullptr;
  // Drop the due and handed-down entries and those stopped during the pass.
  size_t next = 0, out = 0;
  // `remove` was filled in ascending order, so one cursor is enough: keys 4, 5, 6 with index 1
  // marked become 4, 6.
  for (size_t i = 0; i < list.size(); ++i) {
    const bool marked = next < remove.size() && remove[next] == i;
    if (marked) ++next;
    if (marked || list[i] == kStoppedKey) continue;
    list[out++] = list[i];
  }
  list.resize(out);
}
