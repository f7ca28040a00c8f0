#include "ui/framework/TestScene.h"

#include "masterdata/store/GUtil_MessageBox.h"
#include "ui/framework/GUIMgr.h"

void TestScene::ToggleWindow(std::string_view window) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return;
  if (ui->IsVisibleByName(window))
    ui->CloseUIByName(window, false);
  else
    ui->ShowUIByName(window, {});
}

void TestScene::BlockTouchEvent(bool block) {
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->BlockTouchEvent(block);
}

void TestScene::OnGUI(engine::Event& e) {
  if (e.type != engine::EventType::KeyDown) return;
  switch (e.keyCode) {
    case engine::KeyCode::Alpha0:
      if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) {
        box->Show(MessageBoxType::Only_OK, "알림", "메세지 박스 테스트 1");
        box->Show(MessageBoxType::OK_Cancel, "확인", "메세지 박스 테스트 2");
        box->Show(MessageBoxType::OK_Cancel, "경고", "메세지 박스 테스트 3");
      }
      break;
    case engine::KeyCode::Alpha1: BlockTouchEvent(true); break;
    case engine::KeyCode::Alpha2: BlockTouchEvent(false); break;
    case engine::KeyCode::Alpha8: ToggleWindow("GUIChallengeWindow"); break;
    case engine::KeyCode::Alpha9: ToggleWindow("GUIWindowAdventure"); break;
    default: return;
  }
  e.Use();
}
