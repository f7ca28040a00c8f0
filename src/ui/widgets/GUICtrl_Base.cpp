/*
 * The toolkit callbacks keep the push state and then call the On_ hooks, whose base versions at
 * most tween the scale. Update times the push and raises the long tap. m_Type gates it all:
 * BaseMovement the tweens, ClickHitable the clicks, LogTapHitable the long taps. The click and
 * long-tap actions are stored here but not called.
 */
#include "ui/widgets/GUICtrl_Base.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

void GUICtrl_Base::_Initialize(UISlotFlag type, Action myUpdate, Action click, Action longTap) {
  m_Type = type;
  m_MyUpdate = std::move(myUpdate);
  m_OnClickAct = std::move(click);
  m_OnLongClickAct = std::move(longTap);
}

// The push state is not copied, so a press in progress stays with the other control.
void GUICtrl_Base::CopyFromAnother(const GUICtrl_Base& rhs, engine::GameObject* target) {
  m_LongTapTime = rhs.m_LongTapTime;
  ScaleRatio = rhs.ScaleRatio;
  ScaleInTime = rhs.ScaleInTime;
  ScaleOutTime = rhs.ScaleOutTime;
  m_Type = rhs.m_Type;
  m_DefaultScale = rhs.m_DefaultScale;
  m_OnClickAct = rhs.m_OnClickAct;
  m_OnLongClickAct = rhs.m_OnLongClickAct;
  m_MyUpdate = rhs.m_MyUpdate;
  ScaleTarget.Reset(target);
}

void GUICtrl_Base::Clear() {
  // Must come before m_Type is cleared: without BaseMovement TweenKill returns at once and the
  // object would keep its pressed scale.
  TweenKill();
  m_Type = UISlotFlag::None;
  m_OnClickAct = nullptr;
  m_OnLongClickAct = nullptr;
  m_MyUpdate = nullptr;
}

void GUICtrl_Base::ChangeFlag(UISlotFlag flag) {
  if (HasFlags(m_Type, flag))
    m_Type &= ~flag;
  else
    m_Type |= flag;
}

void GUICtrl_Base::MyUpdateData() {
  if (m_MyUpdate) m_MyUpdate();
}

void GUICtrl_Base::SetDefaultScale(const engine::Vector3& defaultScale, float clickRatio) {
  m_DefaultScale = defaultScale;
  ScaleRatio = clickRatio;
}

engine::Transform* GUICtrl_Base::ScaledTransform() const {
  if (engine::GameObject* target = ScaleTarget.Get()) return target->transform();
  return transform();
}

void GUICtrl_Base::TweenKill() {
  if (!HasFlags(m_Type, UISlotFlag::BaseMovement)) return;
  engine::Transform* t = ScaledTransform();
  if (!t) return;
  engine::Tweens::Kill(t, false);
  engine::Tweens::LocalScale(t, m_DefaultScale, ScaleOutTime);
}

void GUICtrl_Base::On_Press() {
  if (!HasFlags(m_Type, UISlotFlag::BaseMovement)) return;
  engine::Transform* t = ScaledTransform();
  if (!t) return;
  engine::Tweens::Kill(t, false);
  // Scales from the rest scale, not the current one, so quick repeated presses don't shrink it
  // further: 1 goes to 0.95 each time.
  engine::Tweens::LocalScale(t, m_DefaultScale * ScaleRatio, ScaleInTime);
}

void GUICtrl_Base::On_Click() { TweenKill(); }
void GUICtrl_Base::On_DragEnd() { TweenKill(); }

void GUICtrl_Base::ResetPush() {
  m_PushDuration = 0;
  m_IsPush = false;
}

void GUICtrl_Base::OnEnable() {
  ResetPush();
  m_LongTapPossible = true;
}

void GUICtrl_Base::Start() {
  // Replaces any rest scale set before Start with the object's scale at this moment.
  if (engine::Transform* t = ScaledTransform()) m_DefaultScale = t->localScale();
}

void GUICtrl_Base::OnPress(bool isDown) {
  if (isDown) {
    m_PushDuration = 0;
    m_IsPush = true;
    On_Press();
    return;
  }
  TweenKill();
  // Allows long taps again after a drag or a long tap has blocked them for this press.
  m_LongTapPossible = true;
}

void GUICtrl_Base::Update() {
  if (!m_IsPush) return;
  m_PushDuration += engine::Time::deltaTime();
  if (m_PushDuration <= m_LongTapTime || !m_LongTapPossible) return;
  if (!HasFlags(m_Type, UISlotFlag::LogTapHitable)) return;
  // State is settled before the hook runs, and the cleared m_LongTapPossible keeps a held press
  // from firing twice.
  ResetPush();
  m_LongTapPossible = false;
  On_LongTap();
}

void GUICtrl_Base::OnClick() {
  if (!HasFlags(m_Type, UISlotFlag::ClickHitable)) return;
  ResetPush();
  On_Click();
}

void GUICtrl_Base::OnDragStart() {
  m_LongTapPossible = false;
  On_DragStart();
}

void GUICtrl_Base::OnDragEnd() {
  ResetPush();
  On_DragEnd();
}
