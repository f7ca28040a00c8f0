/*
 * Clicks open or close the list, and a lost selection closes it when the new selection lies
 * elsewhere. Both handlers return false on every path.
 */
#include "ui/widgets/GUIComboboxCtrl.h"

#include "core/ExtensionsClass.h"
#include "engine/widgets/InterfaceCamera.h"

bool GUIComboboxCtrl::onClick(engine::GameObject* go) {
  engine::GameObject* content = m_objContent.Get();
  if (!content) return false;
  const bool inList = ExtensionsClass::IsChild(content, go);
  content->SetActive(!inList);
  return false;
}

bool GUIComboboxCtrl::onSelect(engine::GameObject*, bool bSelect) {
  engine::GameObject* content = m_objContent.Get();
  // Only losing the selection matters; with nothing newly selected the list stays as it is.
  if (bSelect || !content) return false;
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  if (!selected) return false;
  const bool inList = ExtensionsClass::IsChild(content, selected);
  const bool inBox = ExtensionsClass::IsChild(gameObject(), selected);
  if (!inList && !inBox) content->SetActive(false);
  return false;
}
