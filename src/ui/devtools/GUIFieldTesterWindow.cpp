/*
 * Connects the on-screen stick to the touches of the whole screen while the window is open.
 * onInitialize finds the stick, onShow binds its three drag methods to the shared touch handler,
 * and onClose takes them off again.
 */
#include "ui/devtools/GUIFieldTesterWindow.h"

#include "engine/GameObject.h"
#include "ui/devtools/GUIEditorJoyStick.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"

void GUIFieldTesterWindow::onCreate() {
  m_eZLayer = eZLayer::eBottom;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}

void GUIFieldTesterWindow::onInitialize() {
  // The first stick named "Joystick" is used; without one m_JoyStick stays empty and onShow binds
  // nothing.
  for (GUIEditorJoyStick* stick : gameObject()->GetComponentsInChildren<GUIEditorJoyStick>(true))
    if (stick->GetName() == "Joystick") {
      m_JoyStick.Reset(stick);
      break;
    }
}

void GUIFieldTesterWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GUIEditorJoyStick* stick = m_JoyStick.Get();
  GUIMgr* ui = GUIMgr::Get();
  GUITouchEventHandler* touches = ui ? ui->TouchEventHandler() : nullptr;
  if (!stick || !touches) return;
  // Hidden until a drag begins; OnDragStart shows the stick and OnDragEnd hides it again.
  stick->gameObject()->SetActive(false);
  // The bound handlers are kept in members because onClose has to remove the same ones it finds
  // registered here.
  m_OnDragStart = GUITouchEventHandler::VoidDelegate::Handler::Bind(stick, &GUIEditorJoyStick::OnDragStart);
  m_OnDrag = GUITouchEventHandler::VectorDelegate::Handler::Bind(stick, &GUIEditorJoyStick::OnDrag);
  m_OnDragEnd = GUITouchEventHandler::VoidDelegate::Handler::Bind(stick, &GUIEditorJoyStick::OnDragEnd);
  touches->onDragStart += m_OnDragStart;
  touches->onDrag += m_OnDrag;
  touches->onDragEnd += m_OnDragEnd;
}

void GUIFieldTesterWindow::onClose() {
  GUIMgr* ui = GUIMgr::Get();
  if (GUITouchEventHandler* touches = ui ? ui->TouchEventHandler() : nullptr) {
    touches->onDragStart -= m_OnDragStart;
    touches->onDrag -= m_OnDrag;
    touches->onDragEnd -= m_OnDragEnd;
  }
  GUIWindow::onClose();
}
