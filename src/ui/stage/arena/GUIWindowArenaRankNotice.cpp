/*
 * Sets layer, modality and prefab path before the base onCreate runs; both ways of closing end in
 * CloseWindow, and the base onClick still gets each touch.
 */
#include "ui/stage/arena/GUIWindowArenaRankNotice.h"

#include "startup/GPathUtil.h"

void GUIWindowArenaRankNotice::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

bool GUIWindowArenaRankNotice::onClick(engine::GameObject* go) {
  if (go && go == gameObject()) CloseWindow(false);
  return GUIWindow::onClick(go);
}

bool GUIWindowArenaRankNotice::onBack() {
  CloseWindow(false);
  return true;
}
