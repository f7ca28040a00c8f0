#pragma once
// Behaviours: components that can be enabled and receive the per-frame
// callbacks.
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
// A behaviour whose destruction is pending is not enabled again.
// Routines (see Routine.h) run on a behaviour and stop when its game object is
// deactivated or destroyed; disabling only the behaviour does not stop them.
//
// The life of a behaviour is one state (LifeState) that only Transition changes,
// running the callbacks of each step in order:
//   Fresh --Awake--> Awake --OnEnable--> Enabled --Start--> Started
//   Enabled --OnDisable--> Awake        Started --OnDisable--> Disabled
//   Disabled --OnEnable--> Started      any --(OnDisable, OnDestroy)--> Destroyed

#include <cstdint>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Collider;
class Behaviour;

namespace detail {
template <class T>
void PrepareComponent(T& component);
}  // namespace detail

class Behaviour : public Component {
 public:
  enum class LifeState : uint8_t {
    Fresh,      // made; Awake has not run (its object was never active)
    Awake,      // Awake ran; not enabled in effect; Start has not run
    Enabled,    // OnEnable ran, Start has not run yet
    Started,    // enabled in effect and started
    Disabled,   // OnDisable ran after Start
    Destroyed,  // its destruction's callbacks ran; nothing more runs
  };
  // What moves the life state.
  enum class LifeEvent : uint8_t {
    Refresh,  // the enabled flag or the object's activity changed (or may have)
    Start,    // the frame's Start phase
    Disable,  // destruction, first step: OnDisable if enabled in effect
    Destroy,  // destruction, second step: OnDestroy if it woke
  };

  Behaviour() { m_kind = Kind::Behaviour; }
  ~Behaviour() override;

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool value);
  // OnEnable ran and OnDisable has not (yet).
  bool isActiveAndEnabled() const { return m_life == LifeState::Enabled || m_life == LifeState::Started; }
  LifeState lifeState() const { return m_life; }
  bool started() const { return m_life == LifeState::Started || m_life == LifeState::Disabled; }

  // Where the behaviour runs in Update and LateUpdate: lower first; equal orders
  // keep the order in which the behaviours were added. 0 unless the class sets
  // `static constexpr int kExecutionOrder` or the behaviour is given one here.
  // A change takes effect from the next frame.
  int executionOrder() const { return m_executionOrder; }
  void SetExecutionOrder(int order);

  // The per-frame callbacks its class overrides; the frame skips the others.
  // Known for behaviours made by type (AddComponent<T>, the type registry); one
  // made elsewhere and attached gets every callback.
  // kTriggerCallbacks stands for the three trigger callbacks: the physics
  // sends its contacts only to behaviours whose class overrides one.
  enum FrameCallback : uint8_t {
    kUpdate = 1 << 0,
    kLateUpdate = 1 << 1,
    kFixedUpdate = 1 << 2,
    kTriggerCallbacks = 1 << 3,
    kEveryFrameCallback = kUpdate | kLateUpdate | kFixedUpdate | kTriggerCallbacks,
  };
  uint8_t frameCallbacks() const { return m_frameCallbacks; }
  template <class T>
  static constexpr uint8_t FrameCallbacksOf();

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
  friend class ConstructionScope;
  friend class RoutineScheduler;
  template <class T>
  friend void detail::PrepareComponent(T& component);
  // The one place the life state changes (see above). False when a callback
  // destroyed the behaviour at once, so the caller must not touch it.
  bool Transition(LifeEvent event);

  bool m_enabled = true;
  LifeState m_life = LifeState::Fresh;
  uint8_t m_frameCallbacks = kEveryFrameCallback;

 public:
  // The kinds of the widget toolkit that its walks up and down the tree look
  // for on every frame, set by their constructors: told apart without a cast.
  enum Role : uint8_t { kWidgetRole = 1 << 0, kPanelRole = 1 << 1 };
  uint8_t roles() const { return m_roles; }

 protected:
  uint8_t m_roles = 0;

 private:
  size_t m_slot = SIZE_MAX;  // index in the engine's behaviour list
  // Its index in the engine's list of each per-frame callback it has
  // (Update, LateUpdate, FixedUpdate).
  uint32_t m_phaseSlot[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};
  int m_executionOrder = 0;
  uint64_t m_sequence = 0;   // when it was added, among behaviours
  RoutineRecord* m_routines = nullptr;  // the first of its started routines (the scheduler's list)
};

template <class T>
constexpr uint8_t Behaviour::FrameCallbacksOf() {
  static_assert(std::is_base_of_v<Behaviour, T>);
  // `&T::Update` has Behaviour's own type unless a class on the way to T
  // overrides it. An override that cannot be named from here (private or
  // protected) leaves the expression ill-formed, and counts as an override.
  uint8_t bits = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; }) bits |= kUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; })
    bits |= kLateUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; })
    bits |= kFixedUpdate;
  using TriggerCallback = void (Behaviour::*)(Collider*);
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCallback>; } ||
                !requires { requires std::is_same_v<decltype(&T::OnTriggerStay), TriggerCallback>; } ||
                !requires { requires std::is_same_v<decltype(&T::OnTriggerExit), TriggerCallback>; })
    bits |= kTriggerCallbacks;
  return bits;
}

namespace detail {
// What a component made by type gets before it is attached: a behaviour its
// class's per-frame callbacks and execution order (`kExecutionOrder`).
template <class T>
void PrepareComponent(T& component) {
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    static_cast<Behaviour&>(component).m_frameCallbacks = Behaviour::FrameCallbacksOf<T>();
    if constexpr (requires { T::kExecutionOrder; }) component.SetExecutionOrder(T::kExecutionOrder);
  }
}
}  // namespace detail

// The behaviour that `c` is, or null.
inline Behaviour* AsBehaviour(Component* c) {
  return c && c->engineKind() == Object::Kind::Behaviour ? static_cast<Behaviour*>(c) : nullptr;
}

}  // namespace engine
