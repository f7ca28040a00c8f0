/*
 * Gives world objects their shared behaviour by forwarding to three helpers that live as long as
 * the object: movement, shadow and the model resource. Create stores the data and binds the
 * helpers to this object, so it comes before any use that needs them bound. Movement requests are
 * packed into a GMoveInfo and handed to the movement controller with a move type, while looks,
 * sockets and animation go to the resource proxy. Property bags are applied to the current data
 * through the registered handlers.
 */
#include "world/objects/GObject.h"

#include <cmath>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "core/codec/ProtoValue.h"
#include "presentation/signals/GSEvent_Invisibility.h"
#include "world/movement/GMoveCtrl.h"
#include "world/objects/GObjectResProxy.h"
#include "world/objects/GShadowCtrl.h"
#include "engine/tween/ShakePositionTween.h"

GObject::GObject()
    : m_MoveCtrl(std::make_unique<GMoveCtrl>()),
      m_ShadowCtrl(std::make_unique<GShadowCtrl>()),
      m_ObjectRes(std::make_unique<GObjectResProxy>()) {}

// The shake tween works on this object's transform, so it is stopped before the object goes away.
GObject::~GObject() { KillShake(); }

void GObject::Update() {
  m_MoveCtrl->Update();
  m_ShadowCtrl->Update();
  // LoadComplete is advanced here and not where the load ends, so the state is seen as complete
  // until this point of the next Update.
  if (m_ObjectRes->GetLoadState() == ResLoadState::LoadComplete) m_ObjectRes->ChangeResLoadState(ResLoadState::ApplyComplete);
}

std::string GObject::GetDevName() const { return gameObject() ? gameObject()->GetName() : std::string(); }
std::string GObject::GetName() const { return gameObject() ? gameObject()->GetName() : std::string(); }

void GObject::SetVisible(bool isVisible) { m_ObjectRes->SetVisible(isVisible); }

engine::Vector3 GObject::GetPos() const {
  engine::GameObject* go = gameObject();
  // An object that is going away reports the origin instead of asking the movement controller, so
  // callers cannot tell this from a real position at zero.
  if (!go || IsDestroying() || go->IsDestroying()) return engine::Vector3::zero();
  return m_MoveCtrl->GetCurrentPos();
}

void GObject::SetPos(const engine::Vector3& pos) { m_MoveCtrl->FrocePosition(pos); }
float GObject::GetRotate() const { return m_MoveCtrl->GetCurrentYaw(); }
void GObject::SetRotate(float rotateY) { m_MoveCtrl->ForceRotation(rotateY); }

bool GObject::Create(const std::shared_ptr<GObjectData>& objectData) {
  m_ObjectData = objectData;
  // Without data the id is built from 0. The call still binds the helpers and returns true.
  m_ObjectGuid = ObjectGuid(objectData ? objectData->ObjectId : 0);
  m_ObjectRes->Create(this);
  m_MoveCtrl->Init(this);
  m_ShadowCtrl->Init(this);
  return true;
}

// Rebinds the object to other data: the id is recomputed and the position and yaw are forced to
// the data's values. Null data empties the pointer and sets the id from 0, but leaves the object
// where it stands.
void GObject::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  m_ObjectData = objectData;
  m_ObjectGuid = ObjectGuid(objectData ? objectData->ObjectId : 0);
  if (!objectData) return;
  SetPos(engine::Vector3(objectData->X, objectData->Y, objectData->Z));
  SetRotate(objectData->Head);
}

// The data is already gone when Despawn runs, so nothing reached from there can count on
// m_ObjectData. The IsDestroying test keeps the engine object from being destroyed a second time.
void GObject::Destroy() {
  OnFreeItem();
  m_ObjectData.reset();
  Despawn();
  m_ObjectRes->FreeItem();
  if (engine::GameObject* go = gameObject(); go && !go->IsDestroying()) engine::Object::Destroy(go);
}

void GObject::OnSpawn() {
  m_MoveCtrl->Reset();
  m_MoveCtrl->ForceHight();
}

// Activation comes before the resource is allocated; OnFreeItem goes the other way and gives the
// resource back before it deactivates the object.
void GObject::OnAllocItem() {
  SetActive(true);
  m_ObjectRes->AllocItem();
}

void GObject::OnFreeItem() {
  // A pooled object would otherwise carry a running shake into its next use.
  KillShake();
  m_ObjectRes->FreeItem();
  SetActive(false);
}

// Unlike ChangeObjectData, this swaps the data without touching the id, position or yaw; reacting
// to the new values is left to OnUpdateData.
void GObject::UpdateData(const std::shared_ptr<GObjectData>& objectData) {
  m_ObjectData = objectData;
  OnUpdateData();
}

// No target counts as an enemy. Otherwise only the object types are compared, so two objects of
// the same type are not enemies here.
bool GObject::IsEnemy(const GObject* targetObj) const {
  if (!targetObj) return true;
  return GetObjectType() != targetObj->GetObjectType();
}

bool GObject::IsMove() const { return m_MoveCtrl->IsMove(); }

// KnockBack, KnockDown and Pull pass the rotation the object has now, not one derived from the
// path, so a victim pushed backwards keeps its facing in the request.
void GObject::KnockBack(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) {
  MoveDirection(startPos, targetPos, GetRotateQuat(), moveSpeed);
}
void GObject::KnockDown(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) {
  MoveDirection(startPos, targetPos, GetRotateQuat(), moveSpeed);
}
void GObject::Pull(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) {
  MoveDirection(startPos, targetPos, GetRotateQuat(), moveSpeed);
}

void GObject::MoveNode(const engine::Vector3& targetPos) { MoveNode(targetPos, nullptr); }

void GObject::MoveNode(const engine::Vector3& targetPos, GMoveInfo::OnEndCallback callback) {
  // Announced before the change, so OnMoveStart gets the position from which the move begins. Move
  // and MoveStrafe do not make this call.
  OnMoveStart(GetPos(), MoveFlags::Straight);
  m_MoveCtrl->Change(eMoveType::MoveNode, GMoveInfo(targetPos, std::move(callback)));
}

void GObject::Move(const engine::Vector3& currentPos, const engine::Vector3& targetPos) {
  m_MoveCtrl->Change(eMoveType::Move, GMoveInfo(currentPos, targetPos, GMoveInfo::OnEndCallback()));
}

void GObject::MoveStrafe(const engine::Vector3& currentPos, const engine::Vector3& targetPos, MoveFlags flags,
                         float speed) {
  m_MoveCtrl->Change(eMoveType::MoveStrafe, GMoveInfo(currentPos, targetPos, flags, speed, nullptr));
}

void GObject::MoveStop(const engine::Vector3& pos, bool bForce) {
  m_MoveCtrl->Change(bForce ? eMoveType::ForceStop : eMoveType::Stop, GMoveInfo(pos, nullptr));
}

float GObject::GetDefaultMoveSpeed() const {
  GLog::LogWarning("GetDefaultMoveSpeed not implement!!");
  return 0;
}

void GObject::ChangeMoveSpeed(float moveSpeed) { m_MoveCtrl->ChangeSpeed(moveSpeed); }

void GObject::LookAtTarget(const GObject* targetObj) {
  if (!targetObj) return;
  LookAtTarget(targetObj->GetPos());
}

void GObject::LookAtTarget(const engine::Vector3& destPos) {
  engine::Vector3 dir = destPos - GetPos();
  // A target on (or almost on) the object, or straight above or below it, has
  // no heading: the yaw stays as it is.
  if (dir.x * dir.x + dir.z * dir.z < 1e-10f) return;
  // With x first, 0 degrees points along +z and 90 along +x. A direction of (-1, 0, 0) gives -90,
  // which becomes 270.
  float yaw = std::atan2(dir.x, dir.z) * engine::Mathf::Rad2Deg;
  if (yaw < 0) yaw += 360.0f;
  // A tiny negative yaw such as -0.000001 rounds to exactly 360 when 360 is added in float; this
  // turns it into 0 and keeps the range at 0 up to but not including 360.
  if (yaw >= 360.0f) yaw -= 360.0f;
  m_MoveCtrl->SetRotation(yaw);
}

void GObject::SetAnimationPause(bool isPause) {
  if (CanAnimationPause()) m_ObjectRes->SetAnimationPause(isPause);
}

bool GObject::ChangeAnimation(const GAnimPlayInfo& info) { return m_ObjectRes->ChangeAnimation(info); }

void GObject::OnSignalEvent(eEventType type, const GSEvent_Base* data) {
  switch (type) {
    case eEventType::Invisible_Start:
    case eEventType::Invisible_End: {
      // The cast yields null both for missing data and for data of another type, so one test
      // covers both. The end event needs the data too, because the limit and speed are passed when
      // the ghost look is switched off.
      auto* ghost = dynamic_cast<const GSEvent_Invisibility*>(data);
      if (!ghost) {
        GLog::LogWarning("OnSignalEvent {0} without its ghost data. {1}", type, GetDevName());
        return;
      }
      if (type == eEventType::Invisible_Start)
        m_ObjectRes->EnableGhost(ghost->GhostLowLimit, ghost->GhostSpeed);
      else
        m_ObjectRes->DisableGhost(ghost->GhostLowLimit, ghost->GhostSpeed);
      return;
    }
    case eEventType::ShowHide_Start: SetVisible(false); return;
    case eEventType::ShowHide_End: SetVisible(true); return;
    default: return;
  }
}

void GObject::SetActive(bool isActive) {
  if (engine::GameObject* go = gameObject()) go->SetActive(isActive);
}

void GObject::SetGameObjectName(const std::string& name) {
  if (engine::GameObject* go = gameObject()) go->SetName(name);
}

void GObject::SetScale(float scale) {
  if (engine::Transform* t = transform()) t->SetLocalScale(engine::Vector3(scale, scale, scale));
}

bool GObject::IsSafeRes() const { return m_ObjectRes->IsSafe(); }

// Without a transform this gives the identity, and GetForward the default forward, so callers need
// no null test.
engine::Quaternion GObject::GetRotateQuat() const {
  engine::Transform* t = transform();
  return t ? t->rotation() : engine::Quaternion::identity();
}

engine::Vector3 GObject::GetForward() const {
  engine::Transform* t = transform();
  return t ? t->forward() : engine::Vector3::forward();
}

float GObject::GetServerYaw() const { return m_MoveCtrl->GetServerYaw(); }
engine::Vector3 GObject::GetServerDest() const { return m_MoveCtrl->GetServerDest(); }

engine::GameObject* GObject::GetSocketObj(Type_Socket typeSocket) const { return m_ObjectRes->GetSocketObj(typeSocket); }
engine::Vector3 GObject::GetSocketWorldPos(Type_Socket typeSocket) const {
  return m_ObjectRes->GetSocketWorldPos(typeSocket);
}
const GSocketInfo* GObject::GetSocketInfo(Type_Socket typeSocket) const { return m_ObjectRes->GetSocketInfo(typeSocket); }

void GObject::EnableOutline(const engine::Color& color) { m_ObjectRes->EnableOutline(color); }
void GObject::DisableOutline() { m_ObjectRes->DisableOutline(); }
void GObject::UpdateShadowPlaneHeight(float planeHeight) { m_ObjectRes->SetPlaneHeight(planeHeight); }
engine::Animation* GObject::GetAnimation() const { return m_ObjectRes->GetAnimation(); }
std::shared_ptr<engine::AnimationClip> GObject::CallAniClip(const GAnimPlayInfo& info) const {
  return m_ObjectRes->GetAnimClip(info);
}

void GObject::MoveDirection(const engine::Vector3& startPos, const engine::Vector3& destPos,
                            const engine::Quaternion& rotate, float moveSpeed) {
  m_MoveCtrl->Change(eMoveType::MoveDirection, GMoveInfo(startPos, destPos, rotate, moveSpeed, nullptr));
}

void GObject::Shake(float duration, const engine::Vector3& strength, int vibrato, float randomness) {
  // The old shake ends first, so two tweens never pull on the same transform and the handle below
  // always refers to the running one.
  KillShake();
  m_TweenerShake = engine::ShakePositionTween::Start(transform(), duration, strength, vibrato, randomness, false, true);
}

bool GObject::IsShaking() const {
  return m_TweenerShake && m_TweenerShake->isActive();
}

// Can be called repeatedly: the handle is dropped after the kill, so a second call does nothing
// and IsShaking turns false.
void GObject::KillShake() {
  if (m_TweenerShake) m_TweenerShake->Kill(false);
  m_TweenerShake.reset();
}

void GObject::AddPropertyChangeEvent(const protojson::RecordType& modelType, std::string_view property,
                                     PropertyChangeEventHandler eventHandler) {
  // The name is checked when the handler is registered, so a misspelt property shows up as a
  // warning here instead of a handler that is never called.
  if (!GPropertyNotifier::HasProperty(modelType, property)) {
    GLog::LogWarning("peroperty find fail. {0} {1}", modelType.name(), property);
    return;
  }
  m_PropertyHandlers.Register(modelType, property, std::move(eventHandler));
}

namespace {
// Reports what happens to each property of a bag. It keeps a reference to the owner and is meant
// to live only for one NotifyChangeProperty call.
class BagLog : public GPropertyNotifier::Observer {
 public:
  explicit BagLog(const GObject& owner) : m_Owner(owner) {
    // The channel is tested once per bag, not per property; with no log object m_Writes stays
    // false.
    GLog* log = GLog::Get();
    m_Writes = log && log->IsEnable() && log->HasType(eGLog::GameDesign);
  }
  void OnWritten(std::string_view property, const GBagValue& oldValue, const GBagValue& bagValue) override {
    if (!m_Writes) return;  // the texts are made only for a channel that shows them
    GLog::LogGameDesign("{0}_{1} : {2} -> {3}", m_Owner.GetDevName(), property, protojson::BagValueText(oldValue),
                        protojson::BagValueText(bagValue));
  }
  // Skipped values are warned about regardless of m_Writes, which gates only the game design
  // texts.
  void OnSkipped(std::string_view property, const GBagValue& bagValue, const std::string& reason) override {
    GLog::LogWarning("property value not applied. {0}_{1} : {2} ({3})", m_Owner.GetDevName(), property,
                     protojson::BagValueText(bagValue), reason);
  }

 private:
  const GObject& m_Owner;
  bool m_Writes = false;
};
}  // namespace

// Writes the bag into the current data object, so data must have been set before; without it
// nothing is applied and the result is 0. The observer lives on the stack and is passed for this
// call only.
size_t GObject::NotifyChangeProperty(const GPropertyBag& values) {
  if (!m_ObjectData) {
    GLog::LogWarning("NotifyChangeProperty without data. {0}", GetDevName());
    return 0;
  }
  BagLog log(*this);
  return m_PropertyHandlers.NotifyChangeProperty(*m_ObjectData, values, &log);
}
