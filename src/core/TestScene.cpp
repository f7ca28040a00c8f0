#include "core/TestScene.h"

TestScene::Services& TestScene::GetServices() {
  static Services services;
  return services;
}

void TestScene::ToggleWindow(std::string_view window) {
  Services& s = GetServices();
  if (s.isWindowVisible && s.isWindowVisible(window)) {
    if (s.closeWindow) s.closeWindow(window);
  } else if (s.showWindow) {
    s.showWindow(window);
  }
}

void TestScene::OnGUI(engine::Event& e) {
  if (e.type != engine::EventType::KeyDown) return;
  Services& s = GetServices();
  switch (e.keyCode) {
    case engine::KeyCode::Alpha0:
      if (s.showMessageBox) {
        s.showMessageBox(1, "알림", "메세지 박스 테스트 1");
        s.showMessageBox(2, "확인", "메세지 박스 테스트 2");
        s.showMessageBox(2, "경고", "메세지 박스 테스트 3");
      }
      break;
    case engine::KeyCode::Alpha1:
      if (s.blockTouchEvent) s.blockTouchEvent(true);
      break;
    case engine::KeyCode::Alpha2:
      if (s.blockTouchEvent) s.blockTouchEvent(false);
      break;
    case engine::KeyCode::Alpha8: ToggleWindow("GUIChallengeWindow"); break;
    case engine::KeyCode::Alpha9: ToggleWindow("GUIWindowAdventure"); break;
    default: return;
  }
  e.Use();
}
