#pragma once
// The model component of a character (player, monster, NPC): what the
// character-model pool and the resource proxy hold. It ties the model to its
// owner and owns the model's motion control, which plays its clips. The
// animation component and the circle shadow are set in the template.
//
// Hooks, in the order the pool and the proxy call them: Create once when the
// pool makes the instance; OnAllocItem when taken (motion reset); SetOwner and
// OnCreateResource when the proxy applies it; OnFreeItem when given back
// (reset, owner forgotten); Destroy with the pool.

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animation.h"
#include "world/animation/GMotionCtrl.h"
#include "world/objects/GObjectRes.h"

class GCharacterRes : public GObjectRes {
 public:
  engine::Ref<engine::Animation> m_Animation;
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

  GMotionCtrl* GetMotionCtrl() const { return m_MotionCtrl.get(); }
  // An owner is set and it is the local avatar.
  bool IsAvatar() const;

 protected:
  std::unique_ptr<GMotionCtrl> m_MotionCtrl;
};
