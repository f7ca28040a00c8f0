/*
 * Builds the battle window from three templates and connects its joystick to the window manager's
 * touch events. onCreate lists the templates before the base creation runs, onInitialize then
 * looks up the joystick and chat among the children, and onShow and onClose add and remove the
 * drag handlers as a pair.
 */
#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "ui/hud/battle/GUIHUD_BattleBase.h"
#include "ui/hud/GUIJoyStick.h"
#include "ui/hud/GUIWindowBFOption.h"
#include "ui/social/chat/GChatViewTypeSimple.h"

void GUIHUD_BattleCommonWindow::onCreate() {
  m_eZLayer = eZLayer::eBottom;
  GPathUtil* paths = GPathUtil::Get();
  m_listPrefabPath = {paths->BuildUIPath(kJoystickTemplate), paths->BuildUIPath(HudTemplateName()),
                      paths->BuildUIPath(kChatTemplate)};
  GUIWindow::onCreate();
}

void GUIHUD_BattleCommonWindow::onInitialize() {
  GUIWindow::onInitialize();
  m_JoyStick.Reset(FindComponentInChildrenByName<GUIJoyStick>(kJoystickName));
  // A second initialisation stops here, so the chat view is not begun twice.
  if (m_Chat) return;
  m_Chat.Reset(GetChildWnd<GChatViewTypeSimple>());
  const GUIHUD_BattleBase* hud = GetComponentInChildren<GUIHUD_BattleBase>(true);
  if (GChatViewTypeSimple* chat = m_Chat.Get()) chat->Begin(hud ? hud->ChatPosition.Get() : nullptr);
}

void GUIHUD_BattleCommonWindow::ListenToDrags(GUIJoyStick* joystick, bool listen) {
  GUITouchEventHandler* touches = GUIMgr::IsSafe() ? GUIMgr::Get()->TouchEventHandler() : nullptr;
  if (!joystick || !touches) return;
  // The same object and methods are bound for adding and for removing, so the two branches must
  // stay in step: a handler added without its removal would still reach the joystick after the
  // window closes.
  const auto drag = GUITouchEventHandler::VectorDelegate::Handler::Bind(joystick, &GUIJoyStick::_onDrag);
  const auto start = GUITouchEventHandler::VoidDelegate::Handler::Bind(joystick, &GUIJoyStick::_onDragStart);
  const auto end = GUITouchEventHandler::VoidDelegate::Handler::Bind(joystick, &GUIJoyStick::_onDragEnd);
  if (listen) {
    touches->onDrag.Add(drag);
    touches->onDragStart.Add(start);
    touches->onDragEnd.Add(end);
  } else {
    touches->onDrag.Remove(drag);
    touches->onDragStart.Remove(start);
    touches->onDragEnd.Remove(end);
  }
}

void GUIHUD_BattleCommonWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GUIJoyStick* joystick = m_JoyStick.Get();
  if (!joystick) return;
  joystick->gameObject()->SetActive(false);
  ListenToDrags(joystick, true);
}

void GUIHUD_BattleCommonWindow::onClose() {
  GUIWindow::onClose();
  ListenToDrags(m_JoyStick.Get(), false);
}

bool GUIHUD_BattleCommonWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowBFOption>();
  // The key counts as handled whatever the base call returns.
  return true;
}
