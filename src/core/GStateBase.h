#pragma once
// One state of a GStateCtrl<KeyType> state machine (see GStateCtrl.h).
//
// A state is made and owned by its controller (`AddState<T>`). It lists the
// states a change from it may lead to (its allow set, by identity, possibly
// itself). When its controller begins or ends it, it reports the phase as done
// once, at once (the base OnBegin/OnEnd do) or later, with ReportBegin() /
// ReportEnd().

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>
#include <vector>

template <class KeyType>
class GStateCtrl;

namespace gstate_detail {
inline uint64_t NextStateSerial() {
  static uint64_t next = 1;  // main thread only
  return next++;
}
}  // namespace gstate_detail

template <class KeyType>
class GStateBase {
 public:
  GStateBase() : m_serial(gstate_detail::NextStateSerial()) {}
  virtual ~GStateBase() = default;
  GStateBase(const GStateBase&) = delete;
  GStateBase& operator=(const GStateBase&) = delete;

  virtual bool Create(KeyType key) {
    m_stateType = key;
    return true;
  }
  virtual bool Destroy() { return true; }
  // The state is entered with the change's payload; the base reports at once.
  virtual void OnBegin(const std::any& customData) {
    (void)customData;
    ReportBegin();
  }
  // The state is left; the base reports at once.
  virtual void OnEnd() { ReportEnd(); }
  virtual void Update() {}
  virtual void LateUpdate() {}

  virtual bool IsAllowState(const GStateBase* target) const {
    return target && std::find(m_containerAllowState.begin(), m_containerAllowState.end(), target->m_serial) !=
                         m_containerAllowState.end();
  }
  // False for none or a state already allowed.
  virtual bool AddAllowState(const GStateBase* target) {
    if (!target || IsAllowState(target)) return false;
    m_containerAllowState.push_back(target->m_serial);
    return true;
  }
  virtual void RemoveAllowState(const GStateBase* target) {
    if (!target) return;
    auto it = std::find(m_containerAllowState.begin(), m_containerAllowState.end(), target->m_serial);
    if (it != m_containerAllowState.end()) m_containerAllowState.erase(it);
  }

  void SetStateCtrl(GStateCtrl<KeyType>* ctrl) { m_stateCtrl = ctrl; }
  GStateCtrl<KeyType>* GetStateCtrl() const { return m_stateCtrl; }
  // The controller when it is a T (a controller subclass), else none.
  template <class T>
  T* GetStateCtrl() const {
    return dynamic_cast<T*>(m_stateCtrl);
  }
  KeyType GetTypeID() const { return m_stateType; }

  bool CheckConditionBegin(const GStateBase* prevState) const { return !prevState || prevState->IsAllowState(this); }
  bool CheckConditionEnd(const GStateBase* nextState) const { return !nextState || IsAllowState(nextState); }

  // The state's class name, for messages (set when the controller adds it).
  const std::string& GetStateName() const { return m_stateName; }

 protected:
  // Tells the controller that this state's begin (end) phase is done.
  void ReportBegin() {
    if (m_stateCtrl) m_stateCtrl->OnBeginComplete();
  }
  void ReportEnd() {
    if (m_stateCtrl) m_stateCtrl->OnEndComplete();
  }

  KeyType m_stateType{};
  // Identities of the allowed states. Serial numbers rather than addresses, so
  // that a state made later at the address of a removed one is not allowed by
  // accident.
  std::vector<uint64_t> m_containerAllowState;
  GStateCtrl<KeyType>* m_stateCtrl = nullptr;

 private:
  friend class GStateCtrl<KeyType>;
  uint64_t m_serial;
  std::string m_stateName;
};

#include "core/GStateCtrl.h"
