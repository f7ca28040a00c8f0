/*
 * Spreads a collider over the interface and passes on the events that land on it. Click, press and
 * the three drag steps go to their handler list first and reach the touch mode only when no
 * handler takes them; the other events end at their lists.
 */
#include "ui/framework/GUITouchEventHandler.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/WidgetCollider.h"
#include "world/touch/IGTouchType.h"

void GUITouchEventHandler::Awake() {
  engine::Widget::Awake();
  engine::InterfaceRoot* root = engine::InterfaceRoot::Find(transform());
  if (!root) {
    GLog::LogUIWarnning("GUITouchEventHandler: the interface root was not found");
    return;
  }
  mScreenSize = engine::Vector3(static_cast<float>(root->manualWidth), static_cast<float>(root->activeHeight()), 0);
  SetDimensions(static_cast<int>(mScreenSize.x), static_cast<int>(mScreenSize.y));
  // The box is centred on the object: at 1280 by 720 it reaches from -640 to 640 across and from
  // -360 to 360 up and down.
  auto* collider = gameObject()->AddComponent<engine::WidgetCollider>();
  collider->center = engine::Vector3::zero();
  collider->size = engine::Vector3(mScreenSize.x, mScreenSize.y, 0);
  SetDepth(0);
}

void GUITouchEventHandler::OnClick() {
  if (!onClick.empty() && onClick.Invoke(gameObject())) return;
  // The touch mode is a plain pointer, so SetTouchType must replace or clear it before the mode is
  // destroyed.
  if (m_CurrentTouchType) m_CurrentTouchType->onClick();
}

void GUITouchEventHandler::OnPress(bool isPressed) {
  // Press and release are offered separately: a handler that takes only the press lets the release
  // through to the touch mode.
  if (!onPress.empty() && onPress.Invoke(gameObject(), isPressed)) return;
  if (m_CurrentTouchType) m_CurrentTouchType->onPress(isPressed);
}

void GUITouchEventHandler::OnDragStart() {
  if (!onDragStart.empty() && onDragStart.Invoke(gameObject())) return;
  if (m_CurrentTouchType) m_CurrentTouchType->onDragStart();
}

void GUITouchEventHandler::OnDrag(engine::Vector2 delta) {
  if (!onDrag.empty() && onDrag.Invoke(gameObject(), delta)) return;
  // The touch mode is not given the delta; only the list handlers receive it.
  if (m_CurrentTouchType) m_CurrentTouchType->onDrag();
}

void GUITouchEventHandler::OnDragEnd() {
  if (!onDragEnd.empty() && onDragEnd.Invoke(gameObject())) return;
  if (m_CurrentTouchType) m_CurrentTouchType->onDragEnd();
}

// These reach the handler lists only; their answers are not used.
void GUITouchEventHandler::OnDoubleClick() { onDoubleClick.Invoke(gameObject()); }
void GUITouchEventHandler::OnHover(bool isOver) { onHover.Invoke(gameObject(), isOver); }
void GUITouchEventHandler::OnSelect(bool selected) { onSelect.Invoke(gameObject(), selected); }
void GUITouchEventHandler::OnScroll(float delta) { onScroll.Invoke(gameObject(), delta); }
// Handlers of drag over and drag out get the catcher's own object, not the dragged one; OnDrop
// passes both.
void GUITouchEventHandler::OnDragOver(engine::GameObject*) { onDragOver.Invoke(gameObject()); }
void GUITouchEventHandler::OnDragOut(engine::GameObject*) { onDragOut.Invoke(gameObject()); }
void GUITouchEventHandler::OnDrop(engine::GameObject* dragged) { onDrop.Invoke(gameObject(), dragged); }
void GUITouchEventHandler::OnKey(engine::KeyCode key) { onKey.Invoke(gameObject(), key); }
void GUITouchEventHandler::OnTooltip(bool show) { onTooltip.Invoke(gameObject(), show); }
