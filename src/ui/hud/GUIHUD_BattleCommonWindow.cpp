/*
 * Builds the battle window from three templates, the joystick, a HUD named by HudTemplateName and
 * the chat, and connects the joystick to the touch handler's drag events. onInitialize finds the
 * joystick and starts the chat, onShow adds the drag handlers and onClose removes them again. Back
 * opens the option window and returns true whatever the base answers.
 */
#include "ui/hud/GUIHUD_BattleCommonWindow.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "ui/hud/GUIHUD_BattleBase.h"
#include "ui/hud/GUIJoyStick.h"
#include "ui/hud/GUIWindowBFOption.h"
#include "ui/social/GChatViewTypeSimple.h"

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
  // A set chat reference means the chat was already begun, so initialising again just looks the
  // joystick up anew.
  if (m_Chat) return;
  m_Chat.Reset(GetChildWnd<GChatViewTypeSimple>());
  const GUIHUD_BattleBase* hud = GetComponentInChildren<GUIHUD_BattleBase>(true);
  // The chat is placed by the HUD part of this same window; without such a part it receives null.
  if (GChatViewTypeSimple* chat = m_Chat.Get()) chat->Begin(hud ? hud->ChatPosition.Get() : nullptr);
}

void GUIHUD_BattleCommonWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GUIJoyStick* joystick = m_JoyStick.Get();
  if (!joystick) return;
  // The joystick is hidden on each show, but its drag handlers are still attached below.
  joystick->gameObject()->SetActive(false);
  if (GUITouchEventHandler* touches = GUIMgr::IsSafe() ? GUIMgr::Get()->TouchEventHandler() : nullptr) {
    touches->onDrag.Add(GUITouchEventHandler::VectorDelegate::Handler::Bind(joystick, &GUIJoyStick::_onDrag));
    touches->onDragStart.Add(GUITouchEventHandler::VoidDelegate::Handler::Bind(joystick, &GUIJoyStick::_onDragStart));
    touches->onDragEnd.Add(GUITouchEventHandler::VoidDelegate::Handler::Bind(joystick, &GUIJoyStick::_onDragEnd));
  }
}

void GUIHUD_BattleCommonWindow::onClose() {
  GUIWindow::onClose();
  GUIJoyStick* joystick = m_JoyStick.Get();
  GUITouchEventHandler* touches = GUIMgr::IsSafe() ? GUIMgr::Get()->TouchEventHandler() : nullptr;
  if (!joystick || !touches) return;
  // Each removal must name the same object and method as its Add in onShow, because the binding is
  // built anew and has to match the stored one.
  touches->onDrag.Remove(GUITouchEventHandler::VectorDelegate::Handler::Bind(joystick, &GUIJoyStick::_onDrag));
  touches->onDragStart.Remove(GUITouchEventHandler::VoidDelegate::Handler::Bind(joystick, &GUIJoyStick::_onDragStart));
  touches->onDragEnd.Remove(GUITouchEventHandler::VoidDelegate::Handler::Bind(joystick, &GUIJoyStick::_onDragEnd));
}

bool GUIHUD_BattleCommonWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowBFOption>();
  return true;
}
