#include "ui/hud/GUIHUD_BattleCommonWindow.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWindowBFOption.h"

void GUIHUD_BattleCommonWindow::onCreate() {
  m_eZLayer = eZLayer::eBottom;
  GPathUtil* paths = GPathUtil::Get();
  m_listPrefabPath = {paths->BuildUIPath(kJoystickTemplate), paths->BuildUIPath(HudTemplateName()),
                      paths->BuildUIPath(kChatTemplate)};
  GUIWindow::onCreate();
}

void GUIHUD_BattleCommonWindow::onInitialize() {
  GUIWindow::onInitialize();
  m_JoyStick.Reset(FindGameObjectInChildrenByName(kJoystickName));
}

void GUIHUD_BattleCommonWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  if (engine::GameObject* joystick = m_JoyStick.Get()) joystick->SetActive(false);
}

bool GUIHUD_BattleCommonWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowBFOption>();
  return true;
}
