/*
 * Runs one move state at a time and applies its results to the owner's transform. States call back
 * into the controller to read and set position, ask for a heading or change state. Each Update
 * lets the state move first, then snaps the unit to the ground at its new place, then advances the
 * turn. Init must run before any Change, since it registers the states.
 */
#include "world/movement/GMoveCtrl.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "startup/GMainModeMgr.h"
#include "world/movement/GEditorMoveJoystick.h"
#include "world/movement/GForceStop.h"
#include "world/movement/GMove.h"
#include "world/movement/GMoveDirection.h"
#include "world/movement/GMoveJoystick.h"
#include "world/movement/GMoveNode.h"
#include "world/movement/GMoveNone.h"
#include "world/movement/GMoveStrafe.h"
#include "world/movement/GMoveWait.h"
#include "world/movement/GOtherMoveJoystick.h"
#include "world/movement/GStop.h"
#include "world/objects/GObject.h"

namespace {
// Null without an owner, without a scene object, or while that object is being destroyed. Callers
// then read zero or skip the write.
engine::Transform* OwnerTransform(GObject* owner) {
  if (!owner) return nullptr;
  engine::GameObject* go = owner->gameObject();
  if (!go || go->IsDestroying()) return nullptr;
  return go->transform();
}

// Layer 8 gives 256. An unknown name gives 0, which callers take as "no layer" and skip the ray.
int LayerBit(const char* name) {
  const int layer = engine::LayerMask::NameToLayer(name);
  return layer < 0 ? 0 : static_cast<int>(1u << (layer % 32));
}
}  // namespace

GMoveCtrl::GMoveCtrl() = default;
GMoveCtrl::~GMoveCtrl() = default;

void GMoveCtrl::Init(GObject* owner) {
  // AddState keeps a state that is already registered, so a repeated Init needs an empty host to
  // get fresh ones.
  m_States.Clear();
  m_Owner = owner;
  m_CollisionLayer = GroundLayerMask();
  AddState<GMoveNone>(eMoveType::None);
  AddState<GStop>(eMoveType::Stop);
  AddState<GForceStop>(eMoveType::ForceStop);
  AddState<GMove>(eMoveType::Move);
  AddState<GMoveStrafe>(eMoveType::MoveStrafe);
  AddState<GMoveNode>(eMoveType::MoveNode);
  AddState<GMoveWait>(eMoveType::MoveWait);
  AddState<GMoveDirection>(eMoveType::MoveDirection);
  AddState<GMoveJoystick>(eMoveType::MoveJoystick);
  AddState<GEditorMoveJoystick>(eMoveType::EditorMoveJoystick);
  AddState<GOtherMoveJoystick>(eMoveType::OtherMoveJoystick);
}

void GMoveCtrl::Unregister() { m_States.Clear(); }

void GMoveCtrl::Update() {
  if (GMoveState* state = GetState()) state->Update(m_Owner);
  // The type is read after the state's update, so a state that has just ended in None is not
  // snapped this frame.
  if (GetStateType() != eMoveType::None) FixupHight();
  UpdateRotation();
}

void GMoveCtrl::Change(eMoveType type, const GMoveInfo& info) {
  m_States.Change(
      type, [this](GMoveState& old) { old.OnEnd(m_Owner); }, [&](GMoveState& next) { next.OnBegin(m_Owner, info); });
}

void GMoveCtrl::Reset() {
  m_States.Place(eMoveType::None);
  m_States.ForEach([](eMoveType, GMoveState& state) { state.OnReset(); });
}

bool GMoveCtrl::IsMove() const {
  switch (GetStateType()) {
    case eMoveType::Move:
    case eMoveType::MoveNode:
    case eMoveType::MoveDirection:
    case eMoveType::MoveJoystick:
    case eMoveType::OtherMoveJoystick:
      return true;
    default:
      return false;
  }
}

void GMoveCtrl::JoystickForceUpdate(const engine::Vector2& move) {
  if (GMoveState* state = GetState()) state->JoystickForceUpdate(m_Owner, move);
}

void GMoveCtrl::CheckJoystickMove(const engine::Vector2& move) {
  if (GMoveState* state = GetState()) state->CheckJoystickMove(m_Owner, move);
}

engine::Vector3 GMoveCtrl::GetCurrentPos() const {
  engine::Transform* t = OwnerTransform(m_Owner);
  return t ? t->position() : engine::Vector3::zero();
}

void GMoveCtrl::FrocePosition(const engine::Vector3& pos) {
  if (engine::Transform* t = OwnerTransform(m_Owner)) t->SetPosition(pos);
}

float GMoveCtrl::GetCurrentYaw() const {
  engine::Transform* t = OwnerTransform(m_Owner);
  return t ? t->eulerAngles().y : 0.0f;
}

void GMoveCtrl::ForceRotation(float yaw) {
  if (engine::Transform* t = OwnerTransform(m_Owner)) t->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
  // Without this, a turn still under way would pull the object off the forced yaw on the next
  // update.
  m_bUpdateRotation = false;
}

void GMoveCtrl::SetRotation(float yaw) {
  // Recorded even when no turn is needed, so GetServerYaw returns the last yaw asked for.
  m_ServerYaw = yaw;
  if (engine::Mathf::Approximately(GetCurrentYaw(), yaw)) {
    m_bUpdateRotation = false;
    return;
  }
  m_ToRotation = engine::Vector3(0, yaw, 0);
  m_bUpdateRotation = true;
}

void GMoveCtrl::UpdateRotation() {
  if (!m_bUpdateRotation) return;
  engine::Transform* t = OwnerTransform(m_Owner);
  if (!t) return;
  if (engine::Mathf::Approximately(t->eulerAngles().y, m_ToRotation.y)) {
    m_bUpdateRotation = false;
    return;
  }
  // Turns by a share of the angle left, so it slows toward the end: at 0.02 s per frame the share
  // is 0.16, and 90 degrees shrinks to 75.6, then to about 63.5.
  t->SetRotation(engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::Euler(m_ToRotation),
                                           8.0f * engine::Time::deltaTime()));
}

void GMoveCtrl::ChangeSpeed(float speed) {
  m_MoveSpeed = speed;
  if (GMoveState* state = GetState()) state->ChangeSpeed(m_Owner, speed);
}

int GMoveCtrl::GroundLayerMask() { return LayerBit(kGroundLayer); }
int GMoveCtrl::WallLayerMask() { return LayerBit(kWallLayer); }

float GMoveCtrl::LookYaw(const engine::Vector3& direction) {
  return engine::Quaternion::LookRotation(direction).eulerAngles().y;
}

// Ground at height 3 puts both the owner and the shadow plane at 3.2. Without a hit the owner
// stays put, but the shadow plane still follows its height. The ray length is fixed at 20, so from
// 2 above it reaches 18 below the owner.
void GMoveCtrl::SnapToGround(float rayHeight) {
  if (!m_Owner) return;
  engine::Vector3 pos = GetCurrentPos();
  if (m_CollisionLayer != 0 &&
      engine::Physics::Raycast(pos + engine::Vector3(0, rayHeight, 0), engine::Vector3::down(), m_RayHit, 20,
                               m_CollisionLayer)) {
    FrocePosition(m_RayHit.point + m_Offset);
    m_Owner->UpdateShadowPlaneHeight(m_RayHit.point.y + m_Offset.y);
  } else {
    m_Owner->UpdateShadowPlaneHeight(pos.y + m_Offset.y);
  }
}

void GMoveCtrl::FixupHight() {
  // Init and Unregister leave no running state; this enters None if that state is registered.
  if (!GetState()) Change(eMoveType::None);
  if (!m_Owner) return;
  if (!m_Owner->IsAvatar()) {
    // m_FixupHightUpdateDeltaTime is the time gathered since the last snap and
    // m_FixupHightUpdateTime the interval. At 0.25 s per frame, three calls only add time (0.25,
    // 0.5, 0.75) and the fourth snaps.
    if (m_FixupHightUpdateTime > m_FixupHightUpdateDeltaTime) {
      m_FixupHightUpdateDeltaTime += engine::Time::deltaTime();
      return;
    }
    m_FixupHightUpdateDeltaTime = 0;
  }
  SnapToGround(2.0f);
}

void GMoveCtrl::ForceHight() {
  // Restarts the interval, so another unit's next regular snap waits the full time after this one.
  m_FixupHightUpdateDeltaTime = 0;
  // The layer may have been named after Init (a scene loaded later).
  if (m_CollisionLayer == 0) m_CollisionLayer = GroundLayerMask();
  SnapToGround(4.0f);
}

// Returns the bare hit point without the 0.2 offset that SnapToGround adds. The ray starts only
// 0.5 above the point, so ground higher than that is not found, and it reaches 9.5 below.
engine::Vector3 GMoveCtrl::GetFixupHeight(const engine::Vector3& position) {
  if (m_CollisionLayer == 0) m_CollisionLayer = GroundLayerMask();
  if (m_CollisionLayer != 0 &&
      engine::Physics::Raycast(position + engine::Vector3(0, 0.5f, 0), engine::Vector3::down(), m_RayHit, 10,
                               m_CollisionLayer))
    return m_RayHit.point;
  return position;
}

bool GMoveCtrl::IsPhaseStart() const {
  // The mode manager is asked only while it exists; otherwise the stored flag decides.
  if (GMainModeMgr::IsSafe()) {
    const GMainModeMgr* modes = GMainModeMgr::Get();
    if (modes->IsOpenFieldMode() || modes->IsTutorialFieldMode()) return true;
  }
  return m_IsPhaseStart;
}

G_ENUM_TABLE(eMoveType, G_E_MOVE_TYPE_VALUES)
