/*
 * Prepares the window settings for a loading page and starts showing it.
 */
#include "ui/lobby/loading/GUILoadingWindow.h"

#include "startup/GPathUtil.h"
#include "ui/lobby/loading/GUILoadingBase.h"

void GUILoadingWindow::Begin(std::function<void()> onShown) {
  // The callback is handed over before onShow, so the page already has it when the showing starts.
  if (GUILoadingBase* page = GetBase()) page->SetStartCallback(std::move(onShown));
  onShow({});
}

void GUILoadingWindow::MakeShell(const std::string& templateName) {
  m_bModal = true;
  m_eZLayer = eZLayer::eTopMost;
  // Layer, modality and template path are set before the base onCreate, which builds the window
  // from them.
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(templateName)};
  GUIWindow::onCreate();
}
