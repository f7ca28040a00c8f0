#include "ui/framework/GWndToolTipBase.h"

#include "core/GLog.h"
#include "engine/Transform.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/WidgetCollider.h"

void GWndToolTipBase::SetCloseTooltip_TouchUpEvent(bool value) {
  m_bCloseTouchUpEvent = value;
  if (!value) m_bCloseDontHover = false;
}

void GWndToolTipBase::onCreate() {
  GUIWndBase::onCreate();
  m_Press = engine::Delegate<void(engine::GameObject*, bool)>::Bind(this, &GWndToolTipBase::_onPress);
  m_Hover = engine::Delegate<void(engine::GameObject*, bool)>::Bind(this, &GWndToolTipBase::_onHover);
  if (!m_ContentRoot) {
    if (engine::Transform* root = transform()->Find("ContentRoot")) {
      m_ContentRoot.Reset(root->gameObject());
    } else {
      for (engine::Transform* t : gameObject()->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->GetName() == "ContentRoot") {
          m_ContentRoot.Reset(t->gameObject());
          break;
        }
    }
  }
  if (!m_ContentRoot) {
    GLog::LogUIWarnning("Tooltip객체는 ContentRoot를 포함하여야 합니다.");
    return;
  }
  if (!m_Widget) {
    engine::Widget* w = GetComponent<engine::Widget>();
    m_Widget.Reset(w ? w : gameObject()->AddComponent<engine::Widget>());
  }
}

void GWndToolTipBase::OnDestroy() {
  Unsubscribe(m_objTarget.Get());
  GUIWndBase::OnDestroy();
}

void GWndToolTipBase::Unsubscribe(engine::GameObject* target) {
  if (!target) return;
  if (auto* listener = target->GetComponent<engine::EventListener>()) {
    listener->onPress.Remove(m_Press);
    listener->onHover.Remove(m_Hover);
  }
}

void GWndToolTipBase::Begin(engine::GameObject* target, engine::Pivot pivot, const ObjectArray& content) {
  m_Next = Tip{target, pivot, content};
  onShow({});
  m_Next.reset();
}

void GWndToolTipBase::onShow(const ObjectArray& Param) {
  if (m_Next) Place(*m_Next);
  GUIWndBase::onShow(Param);
}

void GWndToolTipBase::Place(const Tip& tip) {
  engine::GameObject* target = tip.target;
  const engine::Pivot pivot = tip.pivot;
  m_objTarget.Reset(target);
  engine::Widget* widget = m_Widget.Get();
  if (!target || !widget || !m_ContentRoot) return;

  engine::EventListener* listener = engine::EventListener::Get(target);
  if (!listener->enabled()) listener->SetEnabled(true);
  listener->onPress.Remove(m_Press);
  listener->onHover.Remove(m_Hover);
  if (m_bCloseTouchUpEvent) listener->onPress.Add(m_Press);
  if (m_bCloseDontHover) listener->onHover.Add(m_Hover);
  engine::InterfaceCamera::SetSelectedObject(m_bCloseDontHover ? target : gameObject());

  const engine::Bounds content = engine::Widget::CalculateRelativeBounds(m_ContentRoot->transform());
  const float bw = content.size().x, bh = content.size().y;
  engine::Vector3 colliderSize, colliderCenter;
  if (auto* collider = target->GetComponent<engine::WidgetCollider>()) {
    colliderSize = collider->size;
    colliderCenter = collider->center;
  }
  const float width = colliderSize.x + bw, height = colliderSize.y + bh;
  engine::Transform* parent = transform()->parent();
  const engine::Vector3 world = target->transform()->position();
  const engine::Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
  widget->SetRawPivot(pivot);
  const float left = p.x + colliderCenter.x - width / 2, bottom = p.y + colliderCenter.y - height / 2;
  widget->SetRect(left, bottom, width, height);

  const engine::InterfaceRoot* root = engine::InterfaceRoot::Find(transform());
  if (!root) return;
  const engine::Vector3 local = transform()->localPosition();
  const float halfW = root->designWidth() * 0.5f, halfH = root->designHeight() * 0.5f;
  auto shift = [](float pos, float half, float size) {
    if (const float over = pos + size / 2 - half; over > 0) return -over;
    if (const float under = half + pos - size / 2; under < 0) return -under;
    return 0.0f;
  };
  const float dx = shift(local.x, halfW, bw), dy = shift(local.y, halfH, bh);
  widget->SetRect(left + dx, bottom + dy, width, height);
  widget->MarkAsChanged();
}

bool GWndToolTipBase::onSelect(engine::GameObject* /*go*/, bool /*bPress*/) {
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  if (selected && selected != gameObject() && !selected->transform()->IsChildOf(transform())) Close(false);
  return false;
}

void GWndToolTipBase::_onPress(engine::GameObject* go, bool bPress) {
  if (bPress || go != m_objTarget.Get()) return;
  if (auto* listener = go->GetComponent<engine::EventListener>()) listener->onPress.Remove(m_Press);
  Close(false);
}

void GWndToolTipBase::_onHover(engine::GameObject* go, bool bHover) {
  if (bHover || go != m_objTarget.Get()) return;
  if (auto* listener = go->GetComponent<engine::EventListener>()) listener->onHover.Remove(m_Hover);
  Close(false);
}
