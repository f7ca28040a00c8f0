/*
 * Finds the page part in onCreate and tries again in onInitialize if that gave nothing.
 * ReLoadCharacter has no effect until the part is found.
 */
#include "ui/lobby/GUIWndPreprocess.h"

#include "core/GUtil_Env.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "startup/GPathUtil.h"
#include "ui/lobby/GUIPreProcess.h"

void GUIWndPreprocess::onCreate() {
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eBottom;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
  m_Preprocess.Reset(GetChildWnd<GUIPreProcess>());
}

void GUIWndPreprocess::onInitialize() {
  GUIWindow::onInitialize();
  if (!m_Preprocess.Get()) m_Preprocess.Reset(GetChildWnd<GUIPreProcess>());
}

bool GUIWndPreprocess::onBack() {
  // The base result is returned as it is; the quit request follows either way.
  const bool taken = GUIWindow::onBack();
  GUtil::AppQuit();
  return taken;
}

void GUIWndPreprocess::ReLoadCharacter(bool active) {
  if (GUIPreProcess* page = m_Preprocess.Get()) page->SetReLoad(active);
}
