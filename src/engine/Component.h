#pragma once
// Components and behaviours.
//
// A component belongs to exactly one game object, which owns it. A behaviour is a
// component that can be enabled and receives the per-frame callbacks:
//   Awake      once, when its game object is first active in the hierarchy
//   OnEnable   each time it becomes enabled while its game object is active
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while enabled and active
//   FixedUpdate  every physics step while enabled and active (before Update)
//   OnTriggerEnter / OnTriggerStay / OnTriggerExit   trigger contacts of the
//              object's colliders, each physics step (see physics/Physics.h)
//   OnDisable  each time it stops being enabled-and-active (also before destruction)
//   OnDestroy  once, when it is destroyed, if Awake ran
//   OnApplicationQuit / OnApplicationPause
// Routines (see Routine.h) run on a behaviour and stop when its game object is
// deactivated or destroyed; disabling only the behaviour does not stop them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const { return m_gameObject; }
  Transform* transform() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::string& GetName() const;
  void SetName(std::string name) override;

 protected:
  friend class GameObject;
  friend class Engine;
  GameObject* m_gameObject = nullptr;
};

class Behaviour : public Component {
  friend class ConstructionScope;

 public:
  ~Behaviour() override;

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Where the behaviour runs in Update and LateUpdate: lower first; equal orders
  // keep the order in which the behaviours were added. 0 unless the class sets
  // `static constexpr int kExecutionOrder` or the behaviour is given one here.
  int executionOrder() const { return m_executionOrder; }
  void SetExecutionOrder(int order);

  // Starts a routine on this behaviour; its first step runs before this returns.
  // Refused (empty handle, warning) when the game object is not active.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  // Brings the callbacks in line with the enabled flag and the game object's state.
  void RefreshActiveState();

  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_enableInEffect = false;  // OnEnable ran and OnDisable has not yet
  bool m_destroyCallbacksDone = false;
  size_t m_slot = SIZE_MAX;  // index in the engine's behaviour list
  int m_executionOrder = 0;
  uint64_t m_sequence = 0;   // when it was added, among behaviours
};

}  // namespace engine
