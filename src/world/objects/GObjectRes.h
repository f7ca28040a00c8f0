#pragma once
// The interface every visual model of a world object implements, as a
// component on the model's scene object. Each operation here is a neutral
// stub (nothing, false, none, zero, -1 signal events, visible) that a concrete
// model overrides; an animation request completes at once (its end callback
// hears true). A model is safe while it has an owner: the world object it
// belongs to, set when the object's resource proxy applies it, forgotten when
// the model goes back to its pool.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "masterdata/types/Type_AuraShader.h"
#include "presentation/signals/eEventType.h"
#include "world/animation/GAnimPlayInfo.h"

class GObject;
class GSocketCtrl;
namespace engine {
class Animation;
class AnimationClip;
class Renderer;
}  // namespace engine

class GObjectRes : public engine::Behaviour {
 public:
  // Set in the model's template; may be none.
  engine::Ref<GSocketCtrl> m_SocketCtrl;

  virtual bool Create() { return true; }
  virtual void Destroy() { OnFreeItem(); }
  virtual void SetOwner(GObject* owner) { m_Owner = owner; }
  virtual bool IsSafe() const { return m_Owner != nullptr; }
  virtual void Reset() {}
  virtual void OnAllocItem() {}
  virtual void OnFreeItem() { m_Owner = nullptr; }
  void Update() override {}
  virtual bool IsCharacterRes() const { return false; }
  virtual void OnModeChange() {}
  virtual void OnCreateResource() {}
  virtual engine::Animation* GetAnimation() { return nullptr; }
  virtual void PreLoadAnimation(const std::string& /*animName*/) {}
  virtual void SetAnimationPause(bool /*isPause*/) {}
  virtual void CullModeAlwaysOn() {}
  virtual void CullModeAlwaysOff() {}
  virtual bool ChangeAnimation(const GAnimPlayInfo& info);
  virtual std::shared_ptr<engine::AnimationClip> GetAnimClip(const GAnimPlayInfo& info);
  virtual int GetSignalEventAmount(eEventType /*type*/) { return -1; }
  virtual void ExitSignal() {}
  virtual float GetSignalTime() { return 0; }
  virtual void StartDamage(const engine::Vector3& /*attackPos*/) {}
  virtual engine::Vector3 GetClosestPoint(const engine::Vector3& /*attackPos*/) { return engine::Vector3::zero(); }
  virtual void SetVisible(bool /*isVisible*/) {}
  virtual void EnableOutline(const engine::Color& /*color*/) {}
  virtual void DisableOutline() {}
  virtual void SetPlaneHeight(float /*planeHeight*/) {}
  virtual void ShowShadow(bool /*isShow*/) {}
  virtual bool IsVisible() const { return true; }
  virtual void EnableBurnShader() {}
  virtual void DisableBurnShader() {}
  virtual void EnableGhost(float /*ghostLowLimit*/, float /*ghostSpeed*/) {}
  virtual void DisableGhost(float /*ghostLowLimit*/, float /*ghostSpeed*/) {}
  virtual void SetUICharacterPos(const engine::Vector3& /*pos*/) {}
  virtual void AuraShaderEnable(Type_AuraShader /*auraShader*/) {}
  virtual void AuraShaderDisable(Type_AuraShader /*auraShader*/) {}
  virtual bool IsShowShadow() const { return false; }
  virtual void ModifyShadowSetting(bool /*isRealTimeShadow*/) {}
  virtual void OnAttachItem(const std::vector<engine::Renderer*>& /*renderers*/) {}
  virtual void OnDetachItem(const std::vector<engine::Renderer*>& /*renderers*/) {}
  virtual void SetLobbyCharacter(bool /*isEnable*/) {}

  GObject* GetOwner() const { return m_Owner; }
  GSocketCtrl* GetSocketCtrl() const { return m_SocketCtrl.Get(); }

 protected:
  GObject* m_Owner = nullptr;
  BOOST_DESCRIBE_CLASS(GObjectRes, (), (m_SocketCtrl), (), ())
};
