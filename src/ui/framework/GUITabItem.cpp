/*
 * Switches a tab's page objects and its on and off looks together, and turns a click into a
 * selection on the parent control.
 */
#include "ui/framework/GUITabItem.h"

#include "core/GLog.h"
#include "engine/Transform.h"
#include "ui/framework/GUITabCtrl.h"

void GUITabItem::Awake() {
  m_ParentTabCtrl.Reset(GetComponentInParent<GUITabCtrl>());
  if (!m_ParentTabCtrl) GLog::LogError("NotFound!! [ GUITabCtrl ] Component in Parent GameObject");
  State(true);
}

void GUITabItem::State(bool bON) {
  for (auto& ref : m_listContent)
    if (engine::GameObject* go = ref.Get()) go->SetActive(bON);
  if (engine::GameObject* on = m_stateON.Get()) on->SetActive(bON);
  if (engine::GameObject* off = m_stateOFF.Get()) off->SetActive(!bON);
}

void GUITabItem::OnClick() {
  GUITabCtrl* parent = m_ParentTabCtrl.Get();
  // Selecting the current tab again would switch it off and on and notify twice.
  if (!parent || parent->SelectedItem() == this) return;
  parent->SetSelectedItem(this);
}
