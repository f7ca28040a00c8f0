#pragma once
// The model component of a character (player, monster, NPC): what the
// character-model pool and the resource proxy hold. It ties the model to its
// owner and owns the model's two engines: the motion control, which plays its
// clips, and the character shader set, which switches the looks of its
// materials. It shows where a hit lands (the damage colliders and their red
// flash) and, on the local avatar's own model, reacts to the field's trigger
// volumes (camera tracks, NPC trigger menus). The animation component, the
// circle shadow and the damage colliders are set in the template.
//
// Hooks, in the order the pool and the proxy call them: Create once when the
// pool makes the instance; OnAllocItem when taken (defaults, motion and
// colliders reset); SetOwner and OnCreateResource when the proxy applies it
// (renderers collected, damage materials assigned); OnFreeItem when given
// back (reset, lists emptied, owner forgotten); Destroy with the pool.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animation.h"
#include "world/animation/GMotionCtrl.h"
#include "world/objects/GCharacterShader.h"
#include "world/objects/GDamageCollider.h"
#include "world/objects/GObjectRes.h"

struct GGameCameraModeInfo;

class GCharacterRes : public GObjectRes {
 public:
  // The farthest a hit finds a damage collider.
  static constexpr float kDamageColliderRange = 1000.0f;

  engine::Ref<engine::Animation> m_Animation;
  std::vector<engine::Ref<GDamageCollider>> m_DamageColliders;
  engine::Ref<engine::GameObject> m_CircleShadowObj;

  GCharacterRes();
  ~GCharacterRes() override;

  bool Create() override;
  void Destroy() override;
  void SetOwner(GObject* owner) override;
  void Reset() override;
  void OnAllocItem() override;
  void OnFreeItem() override;
  void Update() override;
  bool IsCharacterRes() const override { return true; }
  void OnModeChange() override;
  void OnCreateResource() override;
  engine::Animation* GetAnimation() override { return m_Animation.Get(); }
  void PreLoadAnimation(const std::string& animName) override;
  void SetAnimationPause(bool isPause) override;
  void CullModeAlwaysOn() override;
  void CullModeAlwaysOff() override;
  bool ChangeAnimation(const GAnimPlayInfo& info) override;
  std::shared_ptr<engine::AnimationClip> GetAnimClip(const GAnimPlayInfo& info) override;
  int GetSignalEventAmount(eEventType type) override;
  void ExitSignal() override;
  float GetSignalTime() override;
  // The flash of the damage collider nearest to the attack.
  void StartDamage(const engine::Vector3& attackPos) override;
  engine::Vector3 GetClosestPoint(const engine::Vector3& attackPos) override;
  void SetVisible(bool isVisible) override;
  void EnableOutline(const engine::Color& color) override;
  void DisableOutline() override;
  void SetPlaneHeight(float planeHeight) override;
  void ShowShadow(bool isShow) override;
  bool IsVisible() const override;
  void EnableBurnShader() override;
  void DisableBurnShader() override;
  void EnableGhost(float ghostLowLimit, float ghostSpeed) override;
  void DisableGhost(float ghostLowLimit, float ghostSpeed) override;
  void SetUICharacterPos(const engine::Vector3& pos) override;
  void AuraShaderEnable(Type_AuraShader auraShader) override;
  void AuraShaderDisable(Type_AuraShader auraShader) override;
  bool IsShowShadow() const override;
  void ModifyShadowSetting(bool isRealTimeShadow) override;
  void OnAttachItem(const std::vector<engine::Renderer*>& renderers) override;
  void OnDetachItem(const std::vector<engine::Renderer*>& renderers) override;
  void SetLobbyCharacter(bool isEnable) override;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  GCharacterShader* GetShader() { return &m_Shader; }
  void SetForUI(bool isForUI) { m_Shader.SetForUI(isForUI); }
  GMotionCtrl* GetMotionCtrl() const { return m_MotionCtrl.get(); }
  // An owner is set and it is the local avatar.
  bool IsAvatar() const;
  // The collider whose bounds come nearest to the position (the first on a
  // tie), within kDamageColliderRange; none otherwise.
  GDamageCollider* GetBestNearDamageCollider(const engine::Vector3& position) const;
  // Gives the damage colliders their materials (see the template's name parts).
  void ChangeDamageMaterial();

 protected:
  std::unique_ptr<GMotionCtrl> m_MotionCtrl;
  GCharacterShader m_Shader;
  std::shared_ptr<GGameCameraModeInfo> m_PathCameraModeInfo;

 private:
  GDamageCollider* AddOwnDamageCollider();
  void ResetDamageColliders();
  // The local avatar's own model: the only one that reacts to field triggers.
  bool IsAvatarOwnModel() const;
  // A model that becomes the avatar's where it already stands in volumes (the
  // avatar logged in beside a keeper) heard their enters while it had no
  // owner yet: it enters them now.
  void EnterVolumesStoodIn();

  BOOST_DESCRIBE_CLASS(GCharacterRes, (), (m_Animation, m_DamageColliders, m_CircleShadowObj), (), ())
};
