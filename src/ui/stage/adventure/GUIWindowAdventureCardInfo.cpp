/*
 * Decides when the card window closes by comparing the clicked or selected object with the
 * window's own object and its transform tree; the back key closes it without a condition.
 */
#include "ui/stage/adventure/GUIWindowAdventureCardInfo.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "startup/GPathUtil.h"

void GUIWindowAdventureCardInfo::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

bool GUIWindowAdventureCardInfo::onClick(engine::GameObject* go) {
  // A click on a child object, such as the card, does not match and leaves the window open.
  if (go == gameObject()) CloseWindow(false);
  return GUIWindow::onClick(go);
}

bool GUIWindowAdventureCardInfo::onSelect(engine::GameObject* /*go*/, bool /*bSelect*/) {
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  // An empty selection is ignored, and selecting the window's own object is left to onClick.
  if (selected && selected != gameObject() && !selected->transform()->IsChildOf(transform())) CloseWindow(false);
  return false;
}

bool GUIWindowAdventureCardInfo::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
