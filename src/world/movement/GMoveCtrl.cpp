#include "world/movement/GMoveCtrl.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "world/objects/GObject.h"

namespace {
engine::Transform* OwnerTransform(GObject* owner) {
  if (!owner) return nullptr;
  engine::GameObject* go = owner->gameObject();
  return go ? go->transform() : nullptr;
}
}  // namespace

GMoveCtrl::GMoveCtrl() = default;
GMoveCtrl::~GMoveCtrl() = default;

void GMoveCtrl::Init(GObject* owner) {
  m_Owner = owner;
  for (int32_t t = static_cast<int32_t>(eMoveType::None); t < static_cast<int32_t>(eMoveType::Max); ++t)
    AddState<GMoveState>(static_cast<eMoveType>(t));
}

GMoveState* GMoveCtrl::GetState(eMoveType type) const {
  auto it = m_StateList.find(type);
  return it == m_StateList.end() ? nullptr : it->second.get();
}

void GMoveCtrl::Update() {
  if (m_CurrentState) m_CurrentState->Update(m_Owner);
}

void GMoveCtrl::Change(eMoveType type, const GMoveInfo& info) {
  GMoveState* next = GetState(type);
  if (!next) return;
  m_PreviousState = m_CurrentState;
  m_PreviousStateType = m_CurrentStateType;
  if (m_PreviousState) m_PreviousState->OnEnd(m_Owner);
  m_CurrentState = next;
  m_CurrentStateType = type;
  next->OnBegin(m_Owner, info);
}

void GMoveCtrl::Reset() {
  Change(eMoveType::None, GMoveInfo());
  for (auto& [type, state] : m_StateList) state->OnReset();
  m_bUpdateRotation = false;
}

bool GMoveCtrl::IsMove() const {
  switch (m_CurrentStateType) {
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
  m_bUpdateRotation = false;
}

void GMoveCtrl::SetRotation(float yaw) {
  m_ServerYaw = yaw;
  if (engine::Mathf::Approximately(GetCurrentYaw(), yaw)) return;
  m_ToRotation = engine::Vector3(0, yaw, 0);
  m_bUpdateRotation = true;
}

void GMoveCtrl::ChangeSpeed(float speed) {
  m_MoveSpeed = speed;
  if (m_CurrentState) m_CurrentState->ChangeSpeed(m_Owner, speed);
}

int GMoveCtrl::GroundLayerMask() {
  const int layer = engine::LayerMask::NameToLayer(kGroundLayer);
  return layer < 0 ? 0 : 1 << (layer % 32);
}

void GMoveCtrl::ForceHight() {
  if (!m_Owner) return;
  engine::Vector3 pos = GetCurrentPos();
  const int mask = GroundLayerMask();
  engine::RaycastHit hit;
  if (mask != 0 && engine::Physics::Raycast(pos + engine::Vector3(0, 4, 0), engine::Vector3::down(), hit, 20, mask)) {
    pos = hit.point + m_Offset;
    FrocePosition(pos);
  }
  m_Owner->UpdateShadowPlaneHeight(pos.y);
}

G_ENUM_TABLE(eMoveType, G_E_MOVE_TYPE_VALUES)
