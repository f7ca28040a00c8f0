#pragma once
// The movement controller of a world object: owned by the object for its
// whole life, bound to it by Init (the object's Create). It holds one move
// state per move type and runs one of them at a time; it places and turns the
// object's scene object, keeps it on the ground while it moves, turns it
// smoothly toward the heading asked for, and holds the flags the local
// player's joystick reads (forced stop, battle phase, look-ahead result).
//
// Transitions are made only by Change (the state host's, core/GStateHost.h):
// the running state gets OnEnd before the new type is recorded and the new one
// OnBegin after, so a state that changes inside its own OnBegin leaves the
// controller in the state it changed to.
// Reset (at every spawn) enters None without OnEnd or OnBegin and resets every
// state; the three flags survive it.
//
// Ground snapping casts one ray per step into a hit record kept here; objects
// other than the local avatar snap at most once every 0.6 s of frame time, and
// only while not in None. Position and rotation are the owner's scene
// object's; without an owner (or once its scene object is gone) they read as
// zero. Main thread only.

#include <memory>

#include "core/GStateHost.h"
#include "engine/Math.h"
#include "engine/physics/RaycastHit.h"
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

  // Binds the controller to its object and registers the eleven move states.
  void Init(GObject* owner);
  GObject* GetOwner() const { return m_Owner; }

  // Registers a state for a type unless one is there; answers the registered one.
  template <class T>
  T* AddState(eMoveType type) {
    if (GMoveState* there = m_States.Get(type)) return dynamic_cast<T*>(there);
    auto state = std::make_unique<T>();
    state->Init(this);
    return static_cast<T*>(m_States.Add(type, std::move(state)));
  }
  GMoveState* GetState(eMoveType type) const { return m_States.Get(type); }
  GMoveState* GetState() const { return m_States.Current(); }
  GMoveState* GetPreviousState() const { return m_States.Previous(); }
  // Drops every state: later changes find none and do nothing.
  void Unregister();

  // The per-frame step: the running state, ground snapping outside None, the turn.
  void Update();
  // Ends the running state and begins the given one; nothing when no state of
  // that type is registered.
  void Change(eMoveType type, const GMoveInfo& info = GMoveInfo());
  void Reset();

  eMoveType GetCurrentStateType() const { return m_States.CurrentKey(); }
  eMoveType GetStateType() const { return m_States.CurrentKey(); }
  eMoveType GetPreviousStateType() const { return m_States.PreviousKey(); }
  // True in Move, MoveNode, MoveDirection, MoveJoystick and OtherMoveJoystick.
  bool IsMove() const;

  // The joystick's per-frame input and per-physics-step look-ahead, passed to
  // the running state.
  void JoystickForceUpdate(const engine::Vector2& move);
  void CheckJoystickMove(const engine::Vector2& move);

  engine::Vector3 GetCurrentPos() const;
  void FrocePosition(const engine::Vector3& pos);
  float GetCurrentYaw() const;
  void ForceRotation(float yaw);
  // Records the yaw asked for; the object turns toward it over the following
  // steps when it differs from the current yaw.
  void SetRotation(float yaw);
  bool IsUpdateRotation() const { return m_bUpdateRotation; }
  const engine::Vector3& GetToRotation() const { return m_ToRotation; }
  float GetServerYaw() const { return m_ServerYaw; }
  void SetServerYaw(float yaw) { m_ServerYaw = yaw; }
  const engine::Vector3& GetServerDest() const { return m_ServerDestination; }
  void SetServerDest(const engine::Vector3& pos) { m_ServerDestination = pos; }
  void ChangeSpeed(float speed);
  float GetMoveSpeed() const { return m_MoveSpeed; }

  // Snaps the owner to the ground (see the banner); the avatar every step.
  void FixupHight();
  // Puts the object 0.2 above the ground found by a ray straight down from 4
  // above it, 20 long (it stays where it is without ground), and tells the
  // object's model the shadow plane's height.
  void ForceHight();
  // The ground under a point: a ray from 0.5 above it, 10 long; the point
  // itself without ground.
  engine::Vector3 GetFixupHeight(const engine::Vector3& position);

  void SetForceMoveStop(bool value) { m_ForceMoveStop = value; }
  bool GetForceMoveStop() const { return m_ForceMoveStop; }
  void SetCanMove(bool value) { m_CanMove = value; }
  bool GetCanMove() const { return m_CanMove; }
  void SetPhaseStart(bool value) { m_IsPhaseStart = value; }
  // True in the open field and the tutorial field, else the phase flag.
  bool IsPhaseStart() const;

  static constexpr const char* kGroundLayer = "BG_Collision_Land";
  static constexpr const char* kWallLayer = "BG_Collision_Wall";
  static int GroundLayerMask();
  static int WallLayerMask();
  // The Y Euler angle of the rotation that looks along a direction.
  static float LookYaw(const engine::Vector3& direction);

 private:
  void UpdateRotation();
  // Steps 3 to 5 of the ground snap, with the ray from `rayHeight` above.
  void SnapToGround(float rayHeight);

  GObject* m_Owner = nullptr;
  GStateHost<eMoveType, GMoveState> m_States;
  float m_MoveSpeed = 0;
  engine::Vector3 m_ServerDestination;
  float m_ServerYaw = 0;
  int m_CollisionLayer = 0;
  float m_FixupHightUpdateTime = 0.6f;
  float m_FixupHightUpdateDeltaTime = 0;
  engine::Vector3 m_ToRotation;
  bool m_bUpdateRotation = false;
  bool m_ForceMoveStop = false;
  bool m_IsPhaseStart = false;
  bool m_CanMove = true;
  engine::Vector3 m_Offset{0, 0.2f, 0};
  engine::RaycastHit m_RayHit;
};
