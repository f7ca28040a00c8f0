#pragma once
// Turns the widget toolkit's touch and key reports into interface notifications
// (eNOTIFY_MSG) for the window parts above the touched object: while enabled it
// listens on twelve of the toolkit's global lists and posts each report, which
// is delivered one frame later from the touched object outward until a part
// handles it (ExtensionsClass::SendNotifyMsg). A click also shows a short touch
// effect where it hit (none on the empty background); at most one exists.
// It lives on the window manager's object.

#include <memory>

#include "engine/GUIEvents.h"
#include "engine/Math.h"
#include "engine/Component.h"

class GUIFx;

class GUINotifyMsgDispatcher : public engine::Behaviour {
 public:
  static constexpr const char* kClickEffect = "EF_UI_Touch_Normal";

  void onSelect(engine::GameObject* go, bool bSelect);
  void onClick(engine::GameObject* go);
  void onDoubleClick(engine::GameObject* go);
  void onPress(engine::GameObject* go, bool bPress);
  void onToolTip(engine::GameObject* go, bool bON);
  void onKey(engine::GameObject* go, engine::KeyCode Key);
  void onChange(engine::GameObject* go);
  void onDrop(engine::GameObject* go, engine::GameObject* DropObj);
  void onDrag(engine::GameObject* go, engine::Vector2 delta);
  void onDragStart(engine::GameObject* go);
  void onDragOver(engine::GameObject* go, engine::GameObject* OverObj);
  void onDragOut(engine::GameObject* go, engine::GameObject* OutObj);
  void onDragEnd(engine::GameObject* go);

  const std::shared_ptr<GUIFx>& ClickFx() const { return m_fxClick; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void RemoveClickFx();
  std::shared_ptr<GUIFx> m_fxClick;
};

// Bound to a widget's own event callbacks in a template, so that one widget
// posts click, press, select and change notifications from its object (or the
// sender's, when the widget reports none). It shows no effect.
class GUINotifyMsgSender : public engine::Behaviour {
 public:
  void onClick(engine::GameObject* go);
  void onPress(engine::GameObject* go, bool bState);
  void onSelect(engine::GameObject* go, bool bState);
  void onChange(engine::GameObject* go);
};

// A marker without fields or behaviour.
class GUITouchPlay : public engine::Behaviour {};
