/*
 * Passes a click on one choice to its radio group, which calls State back to switch the looks.
 */
#include "ui/widgets/tabs/GUIRadioItem.h"

#include "core/GLog.h"
#include "engine/Transform.h"
#include "ui/widgets/tabs/GUIRadioCtrl.h"

void GUIRadioItem::Start() {
  m_ParentCtrl.Reset(GetComponentInParent<GUIRadioCtrl>());
  if (!m_ParentCtrl) GLog::LogError("NotFound!! [ GUIRadioCtrl ] Component in Parent GameObject");
}

void GUIRadioItem::OnClick() {
  GUIRadioCtrl* parent = m_ParentCtrl.Get();
  // Clicking the selected item stops here, so the group sends no repeated false and true reports.
  if (!parent || parent->SelectedItem() == this) return;
  parent->SetSelectedItem(this);
}

void GUIRadioItem::State(bool bON) {
  if (engine::GameObject* on = m_stateON.Get()) on->SetActive(bON);
  if (engine::GameObject* off = m_stateOFF.Get()) off->SetActive(!bON);
}
