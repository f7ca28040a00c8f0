#pragma once
// The full-screen catcher beneath every other widget, on the window manager's
// visible root: it takes the touches no other widget takes (the empty
// background) and offers them to its handler lists (the joystick of the head-up
// windows). Click, press and the drags that no handler takes (none returns
// true) go on to the active field touch mode, which picks world objects.

#include "engine/Math.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/GUIHandlerList.h"

class IGTouchType;

class GUITouchEventHandler : public engine::Widget, public engine::InterfaceEventHandler {
 public:
  using VoidDelegate = GUIHandlerList<engine::GameObject*>;
  using BoolDelegate = GUIHandlerList<engine::GameObject*, bool>;
  using FloatDelegate = GUIHandlerList<engine::GameObject*, float>;
  using VectorDelegate = GUIHandlerList<engine::GameObject*, engine::Vector2>;
  using ObjectDelegate = GUIHandlerList<engine::GameObject*, engine::GameObject*>;
  using KeyCodeDelegate = GUIHandlerList<engine::GameObject*, engine::KeyCode>;

  VoidDelegate onClick, onDoubleClick, onDragStart, onDragOver, onDragOut, onDragEnd;
  BoolDelegate onHover, onPress, onSelect, onTooltip;
  FloatDelegate onScroll;
  VectorDelegate onDrag;
  ObjectDelegate onDrop;
  KeyCodeDelegate onKey;

  // The field touch mode in force, or none.
  void SetTouchType(IGTouchType* type) { m_CurrentTouchType = type; }
  IGTouchType* CurrentTouchType() const { return m_CurrentTouchType; }
  const engine::Vector3& ScreenSize() const { return mScreenSize; }

  // Sizes the catcher to the interface root's content once, with a collider
  // and depth 0; without a root it stays empty (and takes no touches).
  void Awake() override;

  void OnClick() override;
  void OnDoubleClick() override;
  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;
  void OnSelect(bool selected) override;
  void OnScroll(float delta) override;
  void OnDragStart() override;
  void OnDrag(engine::Vector2 delta) override;
  void OnDragOver(engine::GameObject* dragged) override;
  void OnDragOut(engine::GameObject* dragged) override;
  void OnDragEnd() override;
  void OnDrop(engine::GameObject* dragged) override;
  void OnKey(engine::KeyCode key) override;
  void OnTooltip(bool show) override;

  const char* kind() const override { return "GUITouchEventHandler"; }

 private:
  IGTouchType* m_CurrentTouchType = nullptr;
  engine::Vector3 mScreenSize;
};
