#pragma once
// The base of touchable slot controls (icon and card slots). It turns the
// toolkit's press, click and drag callbacks on its own object into presses,
// counted clicks and long taps, as its flags allow, and gives press feedback
// by shrinking the scaled object and tweening it back.
//
// Press states: idle until a press; pushed (timed every frame) until a counted
// click, a drag end or a long tap; a release alone does not end the push. A
// long tap fires once the push has lasted longer than m_LongTapTime, unless a
// drag started during that press.

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "ui/widgets/UISlotFlag.h"

class GUICtrl_Base : public engine::Behaviour, public engine::InterfaceEventHandler {
 public:
  using Action = std::function<void()>;

  float m_LongTapTime = 0.5f;
  float ScaleRatio = 0.95f;   // of the rest scale while pressed
  float ScaleInTime = 0.2f;   // the shrink
  float ScaleOutTime = 0.1f;  // the scale back
  // The object that is scaled; the control's own object when none.
  engine::Ref<engine::GameObject> ScaleTarget;
  UISlotFlag m_Type = UISlotFlag::None;
  BOOST_DESCRIBE_CLASS(GUICtrl_Base, (),
                       (m_LongTapTime, ScaleRatio, ScaleInTime, ScaleOutTime, ScaleTarget, m_Type), (), ())

  engine::Vector3 m_DefaultScale{1, 1, 1};
  bool m_IsPush = false;
  float m_PushDuration = 0;
  bool m_LongTapPossible = true;
  Action m_OnClickAct;
  Action m_OnLongClickAct;
  Action m_MyUpdate;

  UISlotFlag SlotType() const { return m_Type; }
  UISlotFlag GetFlag() const { return m_Type; }
  const engine::Vector3& DefaultScale() const { return m_DefaultScale; }
  bool IsPush() const { return m_IsPush; }
  float PushDuration() const { return m_PushDuration; }
  bool LongTapPossible() const { return m_LongTapPossible; }
  const Action& OnClickAct() const { return m_OnClickAct; }
  void SetOnClickAct(Action act) { m_OnClickAct = std::move(act); }
  const Action& OnLongClickAct() const { return m_OnLongClickAct; }
  const Action& MyUpdate() const { return m_MyUpdate; }
  void SetMyUpdate(Action act) { m_MyUpdate = std::move(act); }

  void _Initialize(UISlotFlag type, Action myUpdate, Action click, Action longTap);
  // Takes the other control's timings, scales, type and actions; the scaled
  // object becomes `target`.
  virtual void CopyFromAnother(const GUICtrl_Base& rhs, engine::GameObject* target);
  // Scales back, then drops the type and the actions.
  virtual void Clear();
  static bool HasFlags(UISlotFlag value, UISlotFlag flag) { return gflags::HasAll(value, flag); }
  // Clears the bits when all of them are set, sets them otherwise.
  void ChangeFlag(UISlotFlag flag);
  void MyUpdateData();
  void SetDefaultScale(const engine::Vector3& defaultScale, float clickRatio);
  void SetLongTapTime(float time) { m_LongTapTime = time; }
  // With BaseMovement: stops the scaled object's tweens and tweens it back to
  // the rest scale over ScaleOutTime.
  void TweenKill();

  // -- what derived controls override
  virtual void On_Press();
  virtual void On_Click();
  virtual void On_DragStart() {}
  virtual void On_DragEnd();
  virtual void On_LongTap() {}
  virtual void On_DragOver() {}
  virtual void On_DragOut() {}

  // -- the toolkit's callbacks on the control's object
  void OnPress(bool isDown) override;
  void OnClick() override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void OnDragOver(engine::GameObject* /*dragged*/) override {}
  void OnDragOut(engine::GameObject* /*dragged*/) override {}

  void OnEnable() override;
  void Start() override;
  void Update() override;

 protected:
  engine::Transform* ScaledTransform() const;
  void ResetPush();
};
