/*
 * Sets up a modal top-layer window before the base creation runs; back closes it without the base
 * handler, while a touch on its own object still reaches the base.
 */
#include "ui/social/rank/GUIWindowMilitaryRank_Explain.h"

#include "startup/GPathUtil.h"
#include "ui/framework/PrefabName.h"

void GUIWindowMilitaryRank_Explain::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(ToString(PrefabName::Char_MilitaryRank_Explain)));
  GUIWindow::onCreate();
}

bool GUIWindowMilitaryRank_Explain::onBack() {
  CloseWindow(false);
  return true;
}

bool GUIWindowMilitaryRank_Explain::onClick(engine::GameObject* go) {
  if (go == gameObject()) CloseWindow(false);
  return GUIWindow::onClick(go);
}
