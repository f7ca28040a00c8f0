/*
 * Sets up the shell that loads the chat content, and closes it on the back key or an outside
 * touch.
 */
#include "ui/social/chat/GUIWindowChatWindow.h"

#include "startup/GPathUtil.h"
#include "ui/social/chat/GChatWindow.h"

void GUIWindowChatWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = true;
  // The content selects the window and then focuses its input itself.
  m_bAutoSelection = false;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
}

bool GUIWindowChatWindow::onClick(engine::GameObject* go) {
  // A touch on a child object carries another go, so it only reaches the base handler.
  if (go == gameObject()) CloseWindow(false);
  return GUIWindow::onClick(go);
}

bool GUIWindowChatWindow::onBack() {
  CloseWindow(false);
  return true;
}

GChatWindow* GUIWindowChatWindow::Chat() const { return GetChildWnd<GChatWindow>(); }
