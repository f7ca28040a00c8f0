#pragma once
// One interface particle effect: an effect template instance from the interface
// template pool whose materials take the render queue that its panel skips, so
// that it draws between two widgets (beside a widget) or between two window
// layers (on a layer panel). Made and owned by GUIFxMgr from AddFx until Remove
// or ClearFx; callers hold the shared handle.
//
// The effect object stays where the pool put it (under the window manager's
// effect root); only its render queue places it among the widgets. Each frame
// the manager calls UpdateEffect: a one-shot effect ends (hidden, still listed)
// after its template's duration, the effect shows and hides with its widget,
// follows it when attached, and its materials are rewritten when the panel's
// queue changes.

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
class Panel;
class ParticleSystemRenderer;
class Renderer;
class Transform;
}  // namespace engine
class GEaseMoveBase;
class GEffectInfo;

class GUIFx {
 public:
  // Beside the widget of `targetObject` (no layer panel: an effect panel right
  // above or around it), or on `LayerPanel`. False when either object is null.
  bool Create(engine::GameObject* targetObject, engine::GameObject* resFxObj, bool bRenderBack, bool bAttach,
              engine::Panel* LayerPanel);
  // At a world point on a layer panel; false for a null object.
  bool CreateFX_AttachToPanel(const engine::Vector3& vPos, engine::GameObject* resFxObj, engine::Panel* LayerPanel,
                              bool bRenderBack);
  // Returns the effect object to the template pool (once); the panel beside
  // the widget stays for later effects on it.
  void Destroy();
  void UpdateEffect();
  void UpdateRenderQueue();

  engine::GameObject* GetObj() const { return m_FxObject.Get(); }
  engine::Animator* GetAnimator() const { return m_Anim.Get(); }
  void SetActive(bool value);
  engine::Panel* Panel() const { return m_Panel.Get(); }

  // Moves of the effect object through the easing movers; a new move replaces
  // the running one.
  void MoveTo(engine::Transform* target, float durationTime);
  void MoveTo(engine::Transform* target, engine::Transform* pos1, engine::Transform* pos2, float durationTime);
  void MoveToRandomBezier(engine::Transform* target, float durationTime);

  engine::Ref<engine::GameObject> m_FxObject;
  engine::Ref<engine::GameObject> m_TargetObject;
  bool m_bDestory = false;
  std::vector<engine::Ref<engine::Renderer>> m_FxRenderers;
  std::vector<engine::Ref<engine::ParticleSystemRenderer>> m_FxParticles;
  engine::Ref<engine::Animator> m_Anim;
  int m_LastRenderQueue = 0;
  bool m_bAttachParent = true;
  std::shared_ptr<GEaseMoveBase> m_MoveInfo;
  float m_ElipsedTime = 0;
  engine::Ref<GEffectInfo> m_FxInfo;
  bool m_IsEnd = false;
  bool m_IsOnce = false;

 private:
  void Collect(engine::GameObject* fx);
  void SetMove(std::shared_ptr<GEaseMoveBase> move);

  engine::Ref<engine::Panel> m_Panel;
};
