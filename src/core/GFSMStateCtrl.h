#pragma once
// A light state machine whose states are callback triples (begin, update, end)
// under a key, with one condition callback that may veto any change, a delay
// that holds changes back, and one reserved change asked for during the delay.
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
#include <vector>

#include "core/GLog.h"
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
    if (Lookup(key)) {
      GLog::LogUIWarnning("[key:{0}] is already exist.", ValueText(key));
      return;
    }
    m_StateContainer.emplace_back(
        key, std::make_unique<GFSMState>(this, key, std::move(Begin), std::move(Update), std::move(End)));
  }

  void SetNextState(KeyType key, bool bForce) {
    GFSMState* target = Lookup(key);
    if (!target) {
      GLog::LogWarning("[key:{0}] is not registered.", ValueText(key));
      return;
    }
    if (IsDelaying() && !bForce) {
      m_ReserveState = target;  // a later reservation replaces an earlier one
      return;
    }
    if (m_CurrentState && OnCheckFunc) {
      if (m_NextState && m_NextState != m_CurrentState && !OnCheckFunc(*this, m_NextState->State(), key)) return;
      if (!OnCheckFunc(*this, m_CurrentState->State(), key)) return;
    }
    m_ReserveState = nullptr;
    m_bForceChange = bForce;
    m_NextState = target;
    if (bForce) SetDelayTime(0.0f);
    if (!m_CurrentState) m_CurrentState = m_NextState;
  }

  void UpdateState() {
    if (m_bForceChange) {
      m_ReserveState = nullptr;
    } else {
      if (IsDelaying()) {
        if (m_CurrentState) m_CurrentState->OnUpdate();
        return;
      }
      if (GFSMState* reserved = m_ReserveState) {
        SetNextState(reserved->State(), false);
        m_ReserveState = nullptr;
      }
    }
    if (m_CurrentState == m_NextState) {
      if (!m_bForceChange) {
        if (m_CurrentState) m_CurrentState->OnUpdate();
        return;
      }
    } else if (m_CurrentState) {
      m_CurrentState->OnEnd();  // may request another state: taken below
    }
    m_bForceChange = false;
    m_CurrentState = m_NextState;
    if (!m_CurrentState) return;
    m_CurrentState->OnBegin();
    if (m_CurrentState) m_CurrentState->OnUpdate();
  }

  // Holds changes back for `fTime` seconds of scaled game time.
  void SetDelayTime(float fTime) { m_Timer.Start(fTime, 0.0f); }
  KeyType GetCurrentState() const { return m_CurrentState ? m_CurrentState->State() : KeyType{}; }
  template <class T>
  T* OwnerObject() const {
    return m_Owner.template As<T>();
  }

  OnCheckConditionFunc OnCheckFunc;

 private:
  bool IsDelaying() { return m_Timer.IsStart() && !m_Timer.IsFinish(); }
  GFSMState* Lookup(KeyType key) const {
    for (auto& [k, state] : m_StateContainer)
      if (k == key) return state.get();
    return nullptr;
  }

  GTimer m_Timer;
  GStateOwner m_Owner;
  std::vector<std::pair<KeyType, std::unique_ptr<GFSMState>>> m_StateContainer;
  GFSMState* m_CurrentState = nullptr;
  GFSMState* m_NextState = nullptr;
  GFSMState* m_ReserveState = nullptr;
  bool m_bForceChange = true;
};
