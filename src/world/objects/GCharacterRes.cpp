/*
 * Joins a character model to its shader set, motion control and damage colliders, and passes
 * animation and look calls on to the first two. Once an owner is set, OnCreateResource hands the
 * model's materials to the damage colliders; a hit then searches for the nearest collider to flash
 * or to give a contact point. Trigger volumes count only for the avatar's own model, where they
 * drive camera paths and NPC triggers. m_PathCameraModeInfo carries the running path from the
 * enter to the exit.
 */
#include "world/objects/GCharacterRes.h"

#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "masterdata/store/GGameConst.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectResProxy.h"
#include "engine/anim/CameraPath.h"
#include "presentation/camera/GCameraPathInfo.h"
#include "presentation/camera/GGameCameraManager.h"

GCharacterRes::GCharacterRes() : m_MotionCtrl(std::make_unique<GMotionCtrl>()) {}
GCharacterRes::~GCharacterRes() = default;

bool GCharacterRes::Create() {
  GObjectRes::Create();
  // A failed shader set-up returns here, before the motion control is given its animation.
  if (!m_Shader.Init(gameObject(), m_CircleShadowObj.Get())) return false;
  return m_MotionCtrl->Create(m_Animation.Get());
}

void GCharacterRes::Destroy() {
  m_MotionCtrl->Destroy();
  GObjectRes::Destroy();
}

void GCharacterRes::SetOwner(GObject* owner) {
  GObjectRes::SetOwner(owner);
  m_MotionCtrl->SetOwner(owner);
}

void GCharacterRes::ResetDamageColliders() {
  // The handles may be empty, since a collider component can be gone while its entry is still in
  // the list.
  for (const auto& c : m_DamageColliders)
    if (GDamageCollider* collider = c.Get()) collider->Reset();
}

void GCharacterRes::Reset() {
  ResetDamageColliders();
  m_MotionCtrl->Reset();
  GObjectRes::Reset();
}

void GCharacterRes::OnAllocItem() {
  GObjectRes::OnAllocItem();
  m_Shader.OnAllocItem();
  m_MotionCtrl->OnAllocItem();
  ResetDamageColliders();
}

void GCharacterRes::OnFreeItem() {
  // Reset runs before the parts let go of the model. The calls after it mirror OnAllocItem: base,
  // shader, motion there becomes motion, shader, base here.
  Reset();
  m_MotionCtrl->OnFreeItem();
  m_Shader.OnFreeItem();
  GObjectRes::OnFreeItem();
}

void GCharacterRes::Update() {
  m_Shader.Update();
  m_MotionCtrl->Update();
}

void GCharacterRes::OnModeChange() { m_MotionCtrl->OnModeChange(); }

void GCharacterRes::OnCreateResource() {
  GObjectRes::OnCreateResource();
  m_Shader.OnCreateResource();
  m_MotionCtrl->OnCreateResource();
  // Reads the materials from m_Shader, so it has to follow m_Shader.OnCreateResource.
  ChangeDamageMaterial();
  SetForUI(m_Owner && (m_Owner->IsUI3dCharacter() || m_Owner->IsLobbyPlayer()));
  // Kept last, so that a camera or NPC reaction set off by an enter meets a model that is already
  // set up.
  EnterVolumesStoodIn();
}

void GCharacterRes::EnterVolumesStoodIn() {
  if (!IsAvatarOwnModel()) return;
  // Over weak handles: an enter may end what comes after it.
  std::vector<engine::Ref<engine::Collider>> volumes;
  // The contacts of all the model's own colliders are gathered before the first enter, so no
  // contact list is being walked while OnTriggerEnter runs.
  for (engine::Collider* own : gameObject()->GetComponents<engine::Collider>())
    for (engine::Collider* volume : engine::PhysicsWorld::Current().ContactsOf(*own)) volumes.emplace_back(volume);
  for (const auto& volume : volumes)
    if (engine::Collider* c = volume.Get()) OnTriggerEnter(c);
}

// The motion calls need no null check: m_MotionCtrl is made in the constructor and stays for the
// life of the component.
void GCharacterRes::PreLoadAnimation(const std::string& animName) { m_MotionCtrl->PreLoadAnimation(animName); }
void GCharacterRes::SetAnimationPause(bool isPause) { m_MotionCtrl->SetPause(isPause); }
void GCharacterRes::CullModeAlwaysOn() { m_MotionCtrl->CullModeAlwaysOn(); }
void GCharacterRes::CullModeAlwaysOff() { m_MotionCtrl->CullModeAlwaysOff(); }
bool GCharacterRes::ChangeAnimation(const GAnimPlayInfo& info) { return m_MotionCtrl->ChangeAnimation(info); }
std::shared_ptr<engine::AnimationClip> GCharacterRes::GetAnimClip(const GAnimPlayInfo& info) {
  return m_MotionCtrl->GetAnimClip(info);
}
int GCharacterRes::GetSignalEventAmount(eEventType type) { return m_MotionCtrl->GetSignalEventAmount(type); }
void GCharacterRes::ExitSignal() { m_MotionCtrl->ExitSignal(); }
float GCharacterRes::GetSignalTime() { return m_MotionCtrl->GetSignalTime(); }

void GCharacterRes::StartDamage(const engine::Vector3& attackPos) {
  // With no collider in range there is no flash.
  if (GDamageCollider* collider = GetBestNearDamageCollider(attackPos)) collider->StartDamageShader();
}

engine::Vector3 GCharacterRes::GetClosestPoint(const engine::Vector3& attackPos) {
  GDamageCollider* collider = GetBestNearDamageCollider(attackPos);
  engine::Collider* physics = collider ? collider->GetCollider() : nullptr;
  // The zero vector is the answer when no collider is in range.
  return physics ? physics->ClosestPointOnBounds(attackPos) : engine::Vector3::zero();
}

// A linear search with a shrinking limit: best starts at the range, and only a strictly smaller
// distance replaces it. Distances of 5, 3 and 3 pick the second collider; one at exactly 1000 is
// not found.
GDamageCollider* GCharacterRes::GetBestNearDamageCollider(const engine::Vector3& position) const {
  float best = kDamageColliderRange;
  GDamageCollider* found = nullptr;
  for (const auto& c : m_DamageColliders) {
    GDamageCollider* collider = c.Get();
    engine::Collider* physics = collider ? collider->GetCollider() : nullptr;
    // Dead handles stay in the list until ChangeDamageMaterial prunes them, and a live entry may
    // lack a physics collider; both are passed over.
    if (!physics) continue;
    const float distance = engine::Vector3::Distance(position, physics->ClosestPointOnBounds(position));
    if (distance < best) {
      best = distance;
      found = collider;
    }
  }
  return found;
}

GDamageCollider* GCharacterRes::AddOwnDamageCollider() {
  GDamageCollider* collider = gameObject()->AddComponent<GDamageCollider>();
  // Takes a collider from the model's own object. If there is none the entry stays without one: it
  // can still hold materials, but the nearest search skips it.
  collider->m_Collider = engine::Ref<engine::Collider>(gameObject()->GetComponent<engine::Collider>());
  m_DamageColliders.emplace_back(collider);
  return collider;
}

// Handles three cases. A player's first collider gets every material, and is added if the list is
// empty. For other owners with colliders, each collider takes the materials whose name contains
// one of its name parts: the part "arm" takes "arm_l" but not "body". With no collider at all, one
// is added that covers the whole model.
void GCharacterRes::ChangeDamageMaterial() {
  const GCharacterShader::Materials& materials = m_Shader.GetMaterials();
  // Pruned first, because front() and the loop below use the handles without a null check.
  std::erase_if(m_DamageColliders, [](const auto& c) { return c.Get() == nullptr; });
  if (m_Owner && m_Owner->IsPlayer()) {
    if (m_DamageColliders.empty()) AddOwnDamageCollider();
    m_DamageColliders.front()->ChangeMaterials(materials);
    return;
  }
  if (!m_DamageColliders.empty()) {
    for (const auto& c : m_DamageColliders) {
      GDamageCollider* collider = c.Get();
      GCharacterShader::Materials mine;
      for (const auto& m : materials)
        for (const std::string& part : collider->m_MaterialName)
          if (m && m->name.find(part) != std::string::npos) {
            mine.push_back(m);
            // One matching part is enough; without the break, a material that matches two parts
            // would be added twice.
            break;
          }
      collider->ChangeMaterials(std::move(mine));
    }
    return;
  }
  // The material names are stored as this collider's name parts, because a later call that finds
  // it in the list takes the matching branch above and needs them to select the materials again.
  GDamageCollider* collider = AddOwnDamageCollider();
  for (const auto& m : materials)
    if (m) collider->m_MaterialName.push_back(m->name);
  collider->ChangeMaterials(materials);
}

// The look calls from here to SetLobbyCharacter keep no state in this class; m_Shader holds it,
// and the two queries read it back from there.
void GCharacterRes::SetVisible(bool isVisible) { m_Shader.SetVisible(isVisible); }
void GCharacterRes::EnableOutline(const engine::Color& color) { m_Shader.EnableOutline(color); }
void GCharacterRes::DisableOutline() { m_Shader.DisableOutline(); }
void GCharacterRes::SetPlaneHeight(float planeHeight) { m_Shader.SetPlaneHeight(planeHeight); }
void GCharacterRes::ShowShadow(bool isShow) { m_Shader.ShowShadow(isShow); }
bool GCharacterRes::IsVisible() const { return m_Shader.IsVisible(); }
void GCharacterRes::EnableBurnShader() { m_Shader.EnableBurnShader(); }
void GCharacterRes::DisableBurnShader() { m_Shader.DisableBurnShader(); }
void GCharacterRes::EnableGhost(float low, float speed) { m_Shader.EnableGhost(low, speed); }
void GCharacterRes::DisableGhost(float low, float speed) { m_Shader.DisableGhost(low, speed); }
void GCharacterRes::SetUICharacterPos(const engine::Vector3& pos) { m_Shader.SetUICharacterPos(pos); }
void GCharacterRes::AuraShaderEnable(Type_AuraShader auraShader) { m_Shader.AuraShaderEnable(auraShader); }
void GCharacterRes::AuraShaderDisable(Type_AuraShader auraShader) { m_Shader.AuraShaderDisable(auraShader); }
bool GCharacterRes::IsShowShadow() const { return m_Shader.IsShowShadow(); }
void GCharacterRes::ModifyShadowSetting(bool isRealTimeShadow) { m_Shader.ModifyShadowSetting(isRealTimeShadow); }
void GCharacterRes::SetLobbyCharacter(bool isEnable) { m_Shader.SetLobbyCharacter(isEnable); }

void GCharacterRes::OnAttachItem(const std::vector<engine::Renderer*>& renderers) {
  GObjectRes::OnAttachItem(renderers);
  m_Shader.OnAttachItem(renderers);
}

void GCharacterRes::OnDetachItem(const std::vector<engine::Renderer*>& renderers) {
  GObjectRes::OnDetachItem(renderers);
  m_Shader.OnDetachItem(renderers);
}

bool GCharacterRes::IsAvatar() const { return m_Owner && m_Owner->IsAvatar(); }

bool GCharacterRes::IsAvatarOwnModel() const {
  // Being owned by the avatar is not enough: the model must also be the one the owner's proxy
  // holds at this moment. IsAvatar has already ruled out a null owner.
  return IsAvatar() && m_Owner->GetObjectRes()->GetGameObj() == gameObject();
}

// The volume's tag picks the reaction. The camera branch returns early, so a volume is handled
// either as a camera route or as an NPC trigger.
void GCharacterRes::OnTriggerEnter(engine::Collider* other) {
  if (!other || !IsAvatarOwnModel()) return;
  engine::GameObject* volume = other->gameObject();
  if (volume->CompareTag(GGameConst::CameraRouteTagName)) {
    auto* path = volume->GetComponent<engine::CameraPath>();
    auto* settings = volume->GetComponent<GCameraPathInfo>();
    // A path needs the track, its settings and a live camera manager; if one is missing, the enter
    // does nothing.
    if (path && settings && GGameCameraManager::IsSafe()) {
      const float blendTime = settings->GetBlendTime();
      // A null result leaves the stored info alone, so a path started earlier can still be ended
      // by an exit.
      if (auto info = GGameCameraManager::Get()->StartCameraPath(path, settings->lookatOffset, blendTime))
        m_PathCameraModeInfo = std::move(info);
    }
    return;
  }
  if (volume->CompareTag(GGameConst::NpcTriggerTagName)) {
    // The GNpc is looked for on the volume's direct parent, not further up.
    engine::Transform* parent = volume->transform()->parent();
    if (GNpc* npc = parent ? parent->gameObject()->GetComponent<GNpc>() : nullptr) npc->OnEventNpcTriggerEnter();
  }
}

void GCharacterRes::OnTriggerExit(engine::Collider* other) {
  if (!other || !IsAvatarOwnModel()) return;
  engine::GameObject* volume = other->gameObject();
  if (volume->CompareTag(GGameConst::CameraRouteTagName)) {
    // No enter has started a path, so there is none to end.
    if (!m_PathCameraModeInfo) return;
    // The member is emptied before EndCameraPath runs, while the local keeps the info alive for
    // that call.
    std::shared_ptr<GGameCameraModeInfo> info = std::move(m_PathCameraModeInfo);
    m_PathCameraModeInfo.reset();
    auto* settings = volume->GetComponent<GCameraPathInfo>();
    // Missing settings give a blend time of 0 and the path still ends, whereas on enter they keep
    // it from starting.
    const float blendTime = settings ? settings->GetBlendTime() : 0.0f;
    if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->EndCameraPath(info, blendTime);
    return;
  }
  if (volume->CompareTag(GGameConst::NpcTriggerTagName)) {
    engine::Transform* parent = volume->transform()->parent();
    if (GNpc* npc = parent ? parent->gameObject()->GetComponent<GNpc>() : nullptr) npc->OnEventNpcTriggerExit();
  }
}
