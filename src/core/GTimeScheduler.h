#pragma once
// The server's clock and a polled scheduler of keyed callbacks.
//
// Clock: the device's local clock plus one offset, fixed by `Initialize` with
// the server time of the game server's login reply (called again on every new
// login). Before that the offset is zero.
//
// Callbacks: by bucket (`SubscribeByType`: every 60, 15 or 1 s, once or looping)
// or after a number of seconds (`SubscribeBySec`), polled in the per-frame step
// on real time. Buckets run only once `Initialize` has run, 60 s first, then
// 15 s, then 1 s; a subscription close to due is handed down to the next finer
// bucket and fires there, so a looping 60-s subscription fires at the first
// 15-s pass after each 60-s pass, a looping 15-s one at the first 1-s pass after
// each 15-s pass, and a looping 1-s one every second 1-s pass (every 2 s).
// By-seconds subscriptions fire in the first frame in which more than their
// seconds of real time have been counted. A one-shot leaves its list when it
// fires but stays known (StopSubscribe still succeeds) until stopped. Keys
// start at 1 and are never reused. Callbacks may subscribe and stop
// subscriptions, also those of the list being passed.
//
// Day-change callbacks go to the player data store (GUserDataMgr), which runs
// them when the server reports a new day; the scheduler keeps nothing of them.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "core/EnumNames.h"
#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "core/ValueText.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"

class GTimeScheduler : public GSingletoneByComponent<GTimeScheduler> {
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::Scheduler;
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_2, "", true)

 public:
#define G_GTIME_SCHEDULER_E_TYPE_VALUES(X) \
  X(_1Sec, 0)                              \
  X(_15Sec, 1)                             \
  X(_60Sec, 2)                             \
  X(None, 3)
  G_ENUM_MEMBER(eType, int32_t, G_GTIME_SCHEDULER_E_TYPE_VALUES)

  // One subscription.
  class GMemo {
   public:
    GMemo(eType type, int key, std::function<void()> act, float recordTime, bool loop)
        : m_TimeType(type), m_ActGUID(key), m_Act0(std::move(act)), m_RecordTime(recordTime), m_Loop(loop) {}
    // Counts `accruedTime` and returns the time left (negative once overdue).
    float UpdateRemainTime(float accruedTime) {
      m_ElapsedTime += accruedTime;
      return m_RecordTime - m_ElapsedTime;
    }
    // Runs the callback; a loop starts counting again from 0.
    void Begin();
    bool IsLoop() const { return m_Loop; }
    eType GetScheduleType() const { return m_TimeType; }
    bool IsEquals(int key) const { return m_ActGUID == key; }

   private:
    eType m_TimeType;
    int m_ActGUID;
    std::function<void()> m_Act0;
    float m_RecordTime;
    float m_ElapsedTime = 0;
    bool m_Loop;
  };

  void Initialize(engine::DateTime time);
  void TimeReset(engine::DateTime time);

  engine::DateTime Now() const;
  engine::DateTime NowTime() const { return Now(); }
  engine::DateTime Today() const { return Now().Date(); }
  // From now to 23:59:59 of today.
  engine::TimeSpan UntilMidnight() const;

  int SubscribeBySec(std::function<void()> callback, float seconds, bool loop);
  int SubscribeByType(std::function<void()> callback, eType type, bool loop);
  int GetNewKey() { return ++m_CurKey; }
  bool StopSubscribe(int key);

  void SubscribeMidNight(engine::Action callback);
  void StopSubscribeMidNight(engine::Action callback);

  // Where midnight subscriptions go: the player's store keeps them and calls
  // them when its day turns. The player binds it at start-up; unbound, a
  // subscription is dropped.
  struct MidnightHub {
    void (*add)(engine::Action callback) = nullptr;
    void (*remove)(const engine::Action& callback) = nullptr;
  };
  static void BindMidnightHub(MidnightHub hub);

  void Update() override;

  // Inspection.
  bool IsSubscribed(int key) const { return m_List.count(key) != 0; }
  const std::vector<int>& GetList(eType type) const;
  engine::TimeSpan GetDisparity() const { return m_Disparity; }
  engine::DateTime GetServerSyncTime() const { return m_ServerSyncTime; }
  int GetNowDay() const { return m_NowDay; }

 private:
  std::vector<int>* ListOf(eType type);
  void UpdatebySec(std::vector<int>& list, float accrual, eType type);

  std::vector<int> m_60Sec, m_15Sec, m_1Sec;
  engine::DateTime m_ServerSyncTime;
  std::map<int, std::shared_ptr<GMemo>> m_List;
  int m_CurKey = 0;
  std::vector<float> m_Timmer;
  std::vector<float> m_RecordTime;
  engine::TimeSpan m_Disparity;
  int m_NowDay = 0;
  std::vector<int> m_Tick;
  float m_NowTick = 0;

  const std::vector<int>* m_Passing = nullptr;  // the list a pass walks, if any
};
