/*
 * Keeps a console row's two sprites and its flag in step, and picks the next state of a click from
 * the row's kind.
 */
#include "ui/widgets/console/GUIConsoleWindow_ScrollViewButtonItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void GUIConsoleWindow_ScrollViewButtonItem::SetState(bool value) {
  if (engine::Sprite* on = sprON.Get()) on->gameObject()->SetActive(value);
  if (engine::Sprite* off = sprOFF.Get()) off->gameObject()->SetActive(!value);
  m_bON = value;
}

void GUIConsoleWindow_ScrollViewButtonItem::OnBtnClick() {
  if (isRadioButton) {
    if (m_bON) return;
    // Clears the rows under the same parent, this one included; the SetState below then turns this
    // one on.
    if (engine::Transform* parent = transform()->parent())
      for (auto* row : parent->gameObject()->GetComponentsInChildren<GUIConsoleWindow_ScrollViewButtonItem>(true))
        row->SetState(false);
  }
  SetState(isCheckButton ? !m_bON : true);
}
