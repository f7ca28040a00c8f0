#pragma once
// A light state machine whose states are callback triples (begin, update, end)
// under a key, with one condition callback that may veto any change, a delay
// that holds changes back, and one reserved change asked for during the delay.
// Its states are held by a state host (core/GStateHost.h); what it adds is
// when a change happens: asked for at any time, made in the owner's update.
//
// The owner calls UpdateState once per frame; a requested change takes effect
// there: the old state's end, the new state's begin, then one update. A forced
// request ends a running delay and re-enters even the running state (without its
// end). The very first state gets its begin step only from a forced request. The
// delay runs on scaled game time. Requests for keys that are not registered are
// refused with a warning; before any state is set the current key is None.

#include <functional>
#include <memory>
#include <utility>

#include "core/GLog.h"
#include "core/GStateHost.h"
#include "core/GStateOwner.h"
#include "core/GTimer.h"
#include "core/ValueText.h"

template <class KeyType>
class GFSMStateCtrl {
 public:
  using OnStateFunc = std::function<void(GFSMStateCtrl& Owner)>;
  using OnCheckConditionFunc = std::function<bool(GFSMStateCtrl& StateCtrl, KeyType Current, KeyType Next)>;

  class GFSMState {
   public:
    GFSMState(GFSMStateCtrl* owner, KeyType state, OnStateFunc begin, OnStateFunc update, OnStateFunc end)
        : mOwner(owner), mState(state), BeginState(std::move(begin)), UpdateState(std::move(update)), EndState(std::move(end)) {}
    KeyType State() const { return mState; }
    void OnBegin() { Call(BeginState); }
    void OnUpdate() { Call(UpdateState); }
    void OnEnd() { Call(EndState); }

    GFSMStateCtrl* mOwner;
    KeyType mState;
    OnStateFunc BeginState;
    OnStateFunc UpdateState;
    OnStateFunc EndState;

   private:
    void Call(const OnStateFunc& f) {
      if (f) {
        OnStateFunc keep = f;  // the step may replace its own callback
        keep(*mOwner);
      }
    }
  };

  GFSMStateCtrl(GStateOwner Owner, OnCheckConditionFunc CheckFunc) : OnCheckFunc(std::move(CheckFunc)), m_Owner(Owner) {}
  GFSMStateCtrl(const GFSMStateCtrl&) = delete;
  GFSMStateCtrl& operator=(const GFSMStateCtrl&) = delete;

  // Note the order: update, begin, end. A second registration of a key is logged
  // and ignored.
  void AddState(KeyType key, OnStateFunc Update, OnStateFunc Begin, OnStateFunc End) {
    if (m_StateContainer.Get(key)) {
      GLog::LogUIWarnning("[key:{0}] is already exist.", ValueText(key));
      return;
    }
    m_StateContainer.Add(key,
                         std::make_unique<GFSMState>(this, key, std::move(Begin), std::move(Update), std::move(End)));
  }

  void SetNextState(KeyType key, bool bForce) {
    GFSMState* target = m_StateContainer.Get(key);
    if (!target) {
      GLog::LogWarning("[key:{0}] is not registered.", ValueText(key));
      return;
    }
    if (IsDelaying() && !bForce) {
      m_ReserveState = target;  // a later reservation replaces an earlier one
      return;
    }
    GFSMState* current = m_StateContainer.Current();
    if (current && OnCheckFunc) {
      if (m_NextState && m_NextState != current && !OnCheckFunc(*this, m_NextState->State(), key)) return;
      if (!OnCheckFunc(*this, current->State(), key)) return;
    }
    m_ReserveState = nullptr;
    m_bForceChange = bForce;
    m_NextState = target;
    if (bForce) SetDelayTime(0.0f);
    if (!current) m_StateContainer.Place(key);
  }

  void UpdateState() {
    if (m_bForceChange) {
      m_ReserveState = nullptr;
    } else {
      if (IsDelaying()) {
        if (GFSMState* current = m_StateContainer.Current()) current->OnUpdate();
        return;
      }
      if (GFSMState* reserved = m_ReserveState) {
        SetNextState(reserved->State(), false);
        m_ReserveState = nullptr;
      }
    }
    GFSMState* current = m_StateContainer.Current();
    if (current == m_NextState) {
      if (!m_bForceChange) {
        if (current) current->OnUpdate();
        return;
      }
    } else if (current) {
      current->OnEnd();  // may request another state: taken below
    }
    m_bForceChange = false;
    if (!m_NextState) return;
    m_StateContainer.Place(m_NextState->State());
    m_NextState->OnBegin();
    if (GFSMState* now = m_StateContainer.Current()) now->OnUpdate();
  }

  // Holds changes back for `fTime` seconds of scaled game time.
  void SetDelayTime(float fTime) { m_Timer.Start(fTime, 0.0f); }
  KeyType GetCurrentState() const { return m_StateContainer.CurrentKey(); }
  template <class T>
  T* OwnerObject() const {
    return m_Owner.template As<T>();
  }

  OnCheckConditionFunc OnCheckFunc;

 private:
  bool IsDelaying() { return m_Timer.IsStart() && !m_Timer.IsFinish(); }

  GTimer m_Timer;
  GStateOwner m_Owner;
  GStateHost<KeyType, GFSMState> m_StateContainer;
  GFSMState* m_NextState = nullptr;
  GFSMState* m_ReserveState = nullptr;
  bool m_bForceChange = true;
};
