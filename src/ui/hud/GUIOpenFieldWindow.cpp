/*
 * Assembles the open-field screen from three templates and passes touch drags to the joystick or
 * the camera. onInitialize finds the loaded parts and hangs the chat under the HUD's anchor;
 * onShow subscribes the three drag handlers and onClose removes them. The number of touches, read
 * afresh at each event, decides who gets a drag start or movement.
 */
#include "ui/hud/GUIOpenFieldWindow.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "ui/framework/PrefabName.h"
#include "ui/hud/GUIHUD_OpenBase.h"
#include "ui/hud/GUIJoyStick.h"

namespace {

GUITouchEventHandler* TouchHandler() { return GUIMgr::IsSafe() ? GUIMgr::Get()->TouchEventHandler() : nullptr; }

}  // namespace

void GUIOpenFieldWindow::onCreate() {
  m_eZLayer = eZLayer::eBottom;
  m_bIsStatic = true;
  GPathUtil* paths = GPathUtil::Get();
  m_listPrefabPath = {paths->BuildUIPath(kJoystickTemplate), paths->BuildUIPath(kHudTemplate),
                      paths->BuildUIPath(std::string(EnumName(PrefabName::Chat_SmallWindow)))};
  GUIWindow::onCreate();
}

void GUIOpenFieldWindow::onInitialize() {
  GUIWindow::onInitialize();
  m_JoyStick.Reset(FindComponentInChildrenByName<GUIJoyStick>(kJoystickName));
  m_Hud.Reset(GetChildWnd<GUIHUD_OpenBase>());
  // m_Chat doubles as the marker that the chat was already placed, so a repeated initialisation
  // does not search or re-parent it again. Without a HUD or anchor the chat stays where it was
  // loaded.
  if (!m_Chat) {
    m_Chat.Reset(FindGameObjectInChildrenByName(EnumName(PrefabName::Chat_SmallWindow)));
    GUIHUD_OpenBase* hud = m_Hud.Get();
    engine::GameObject* anchor = hud ? hud->ChatPosition.Get() : nullptr;
    if (engine::GameObject* chat = m_Chat.Get(); chat && anchor) {
      chat->transform()->SetParent(anchor->transform(), false);
      chat->transform()->SetLocalPosition({0, 0, 0});
    }
  }
}

void GUIOpenFieldWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  // Hidden on each show; the joystick activates itself when a drag starts.
  if (GUIJoyStick* joystick = m_JoyStick.Get()) joystick->gameObject()->SetActive(false);
  if (GUITouchEventHandler* touches = TouchHandler()) {
    touches->onDrag.Add(GUITouchEventHandler::VectorDelegate::Handler::Bind(this, &GUIOpenFieldWindow::_onDrag));
    touches->onDragStart.Add(GUITouchEventHandler::VoidDelegate::Handler::Bind(this, &GUIOpenFieldWindow::_onDragStart));
    touches->onDragEnd.Add(GUITouchEventHandler::VoidDelegate::Handler::Bind(this, &GUIOpenFieldWindow::_onDragEnd));
  }
}

void GUIOpenFieldWindow::onClose() {
  GUIWindow::onClose();
  if (GUITouchEventHandler* touches = TouchHandler()) {
    // Removal passes newly bound handlers, so object and method must match those added in onShow.
    // Any handler added there needs its counterpart here.
    touches->onDrag.Remove(GUITouchEventHandler::VectorDelegate::Handler::Bind(this, &GUIOpenFieldWindow::_onDrag));
    touches->onDragStart.Remove(
        GUITouchEventHandler::VoidDelegate::Handler::Bind(this, &GUIOpenFieldWindow::_onDragStart));
    touches->onDragEnd.Remove(GUITouchEventHandler::VoidDelegate::Handler::Bind(this, &GUIOpenFieldWindow::_onDragEnd));
  }
}

bool GUIOpenFieldWindow::onBack() { return GUIWindow::onBack(); }

GUIHUD_OpenBase* GUIOpenFieldWindow::GetHud() {
  // Searches the children on each call and overwrites m_Hud, with null too when none is found.
  m_Hud.Reset(GetChildWnd<GUIHUD_OpenBase>());
  if (!m_Hud) GLog::LogWarning("Hud is Empty");
  return m_Hud.Get();
}

bool GUIOpenFieldWindow::_onDragStart(engine::GameObject* go) {
  const int touches = engine::Input::touchCount();
  // Two fingers claim the drag without waking the joystick. Other counts except one return false,
  // as does a single touch without a joystick.
  if (touches == 2) return true;
  GUIJoyStick* joystick = m_JoyStick.Get();
  if (touches == 1 && joystick) return joystick->_onDragStart(go);
  return false;
}

bool GUIOpenFieldWindow::_onDrag(engine::GameObject* go, engine::Vector2 delta) {
  const int touches = engine::Input::touchCount();
  // If a second finger lands during a joystick drag, the movement goes to the zoom and the
  // joystick keeps its last moveDelta. In the reverse case, a drag begun with two fingers and
  // continued with one, the still hidden joystick returns false.
  if (touches == 2) {
    if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->Zoom(GUtil::GetZoomDelta());
    return true;
  }
  GUIJoyStick* joystick = m_JoyStick.Get();
  if (touches == 1 && joystick) return joystick->_onDrag(go, delta);
  return false;
}

// The touch count is not consulted, because fingers may already be lifted when the drag ends; a
// joystick that was started must still be told, or it would stay visible and keep steering.
bool GUIOpenFieldWindow::_onDragEnd(engine::GameObject* go) {
  GUIJoyStick* joystick = m_JoyStick.Get();
  return joystick ? joystick->_onDragEnd(go) : false;
}
