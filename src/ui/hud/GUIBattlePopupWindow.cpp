/*
 * Closes the popup on the back key, on a click on its own root object, or when the selection
 * leaves its object tree.
 */
#include "ui/hud/GUIBattlePopupWindow.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"

bool GUIBattlePopupWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}

bool GUIBattlePopupWindow::onClick(engine::GameObject* go) {
  if (go == gameObject()) CloseWindow(false);
  return GUIWindow::onClick(go);
}

bool GUIBattlePopupWindow::onSelect(engine::GameObject* /*go*/, bool /*bSelect*/) {
  // The camera's current selection decides, not the arguments; with nothing selected the popup
  // stays open.
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  if (!selected || selected == gameObject() || selected->transform()->IsChildOf(transform())) return false;
  CloseWindow(false);
  return false;
}
