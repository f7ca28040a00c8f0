#pragma once
// The movement controller of a world object: owned by the object for its
// whole life, bound to it by Init (the object's Create). It runs one move state
// at a time out of one instance per move type, and places and turns the
// object's scene object.
//
// Init registers a state for every move type: so far the base GMoveState for
// each, which does nothing, so a change of state records the type without
// moving anything; the concrete move states (walking, strafing, node walks,
// knock-back slides, stopping, joysticks) take their places in Init. A state
// registered first for a type stays. Position and rotation are the owner's scene object's: there is no
// separate copy. Without an owner (or once its scene object is gone) the
// position and yaw read as zero.

#include <map>
#include <memory>

#include "engine/Math.h"
#include "world/movement/GMoveInfo.h"
#include "world/movement/GMoveState.h"
#include "world/movement/eMoveType.h"

class GObject;

class GMoveCtrl {
 public:
  GMoveCtrl();
  ~GMoveCtrl();
  GMoveCtrl(const GMoveCtrl&) = delete;
  GMoveCtrl& operator=(const GMoveCtrl&) = delete;

  // Binds the controller to its object and registers the move states.
  void Init(GObject* owner);
  GObject* GetOwner() const { return m_Owner; }

  // Registers a state for a type unless one is there; answers the registered one.
  template <class T>
  T* AddState(eMoveType type) {
    auto it = m_StateList.find(type);
    if (it != m_StateList.end()) return dynamic_cast<T*>(it->second.get());
    auto state = std::make_unique<T>();
    T* raw = state.get();
    raw->Init(this);
    m_StateList.emplace(type, std::move(state));
    return raw;
  }
  GMoveState* GetState(eMoveType type) const;

  // Advances the running move state.
  void Update();
  // Ends the running state (it becomes the previous one) and begins the given
  // one; nothing when no state of that type is registered.
  void Change(eMoveType type, const GMoveInfo& info);
  // Enters None and resets every move state.
  void Reset();

  eMoveType GetCurrentStateType() const { return m_CurrentStateType; }
  eMoveType GetPreviousStateType() const { return m_PreviousStateType; }
  // True in Move, MoveNode, MoveDirection, MoveJoystick and OtherMoveJoystick.
  bool IsMove() const;

  engine::Vector3 GetCurrentPos() const;
  void FrocePosition(const engine::Vector3& pos);
  float GetCurrentYaw() const;
  void ForceRotation(float yaw);
  // Records the yaw asked for; the object turns toward it over the following
  // steps when it differs from the current yaw (see IsUpdateRotation).
  void SetRotation(float yaw);
  bool IsUpdateRotation() const { return m_bUpdateRotation; }
  const engine::Vector3& GetToRotation() const { return m_ToRotation; }
  float GetServerYaw() const { return m_ServerYaw; }
  const engine::Vector3& GetServerDest() const { return m_ServerDestination; }
  void SetServerDest(const engine::Vector3& pos) { m_ServerDestination = pos; }
  void ChangeSpeed(float speed);
  float GetMoveSpeed() const { return m_MoveSpeed; }
  // Puts the object 0.2 above the ground found by a ray straight down from 4
  // above it, 20 long, on the ground layer (it stays where it is without
  // ground), and tells the object's model the shadow plane's height.
  void ForceHight();
  static constexpr const char* kGroundLayer = "BG_Collision_Land";
  static int GroundLayerMask();

 private:
  GObject* m_Owner = nullptr;
  GMoveState* m_CurrentState = nullptr;
  GMoveState* m_PreviousState = nullptr;
  eMoveType m_CurrentStateType = eMoveType::None;
  eMoveType m_PreviousStateType = eMoveType::None;
  std::map<eMoveType, std::unique_ptr<GMoveState>> m_StateList;
  float m_MoveSpeed = 0;
  engine::Vector3 m_ServerDestination;
  float m_ServerYaw = 0;
  engine::Vector3 m_ToRotation;
  bool m_bUpdateRotation = false;
  engine::Vector3 m_Offset{0, 0.2f, 0};
};
