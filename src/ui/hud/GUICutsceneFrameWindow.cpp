/*
 * Lays a modal frame over a cut scene and lets the player skip it after a confirmation. Begin
 * shows the frame and stores the action; onClick opens the message box, whose OK closes the frame
 * through the window manager, and onClose then runs the action.
 */
#include "ui/hud/GUICutsceneFrameWindow.h"

#include "masterdata/store/GUtil_MessageBox.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"

void GUICutsceneFrameWindow::onCreate() {
  // The window's settings and template path are in place before the base's onCreate runs, so the
  // base can work from them.
  m_eZLayer = eZLayer::eTopMost;
  m_shOrder = kOrder;
  m_bModal = true;
  m_bCoverLowerWindows = true;
  m_bUseBlackPanel = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUICutsceneFrameWindow::Begin(std::function<void()> closeAction) {
  GUIWindow::onShow({});
  m_CloseAction = std::move(closeAction);
}

bool GUICutsceneFrameWindow::onClick(engine::GameObject* go) {
  // Clicks on other objects, or on none, are reported as not handled.
  if (!go || (go->GetName() != "Btn_Skip" && go != gameObject())) return false;
  // The box may answer after the frame is gone, so its callback holds a reference and tests it
  // instead of capturing a bare pointer.
  engine::Ref<GUICutsceneFrameWindow> self(this);
  GMessageBoxWindow* box = GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Title_Notice,
                                                         Type_UIGameString::Movie_Popup, [self] {
                                                           if (GUICutsceneFrameWindow* frame = self.Get())
                                                             if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(frame, true);
                                                         });
  if (auto* sub = dynamic_cast<GUIWindowBase*>(box)) AddSubWindow(sub);
  return true;
}

void GUICutsceneFrameWindow::onClose() {
  GUIWindow::onClose();
  if (m_CloseAction) {
    // Calling the member directly would destroy the running function if the action replaced it.
    const std::function<void()> action = m_CloseAction;  // an action may set a new one
    action();
  }
}
