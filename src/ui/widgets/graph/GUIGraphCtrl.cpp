/*
 * Hands values to bars by type and drives their movement from Update.
 */
#include "ui/widgets/graph/GUIGraphCtrl.h"

#include "engine/GameObject.h"

void GUIGraphCtrl::SetValue(Graph_Type graphType, float percent, float duration) {
  for (auto& ref : m_ListGraph)
    if (GUIGraphItem* item = ref.Get(); item && item->m_GraphType == graphType) item->SetValue(percent, duration);
}

void GUIGraphCtrl::SetActive(bool active) { gameObject()->SetActive(active); }

void GUIGraphCtrl::Update() {
  if (!m_bStart) return;
  bool all = true;
  // IsEndAnimation also moves the bar, so it stands before the &&; otherwise one unfinished bar
  // would hold up those after it.
  for (auto& ref : m_ListGraph)
    if (GUIGraphItem* item = ref.Get()) all = item->IsEndAnimation() && all;
  if (!all) return;
  m_bStart = false;
  SetActive(false);
}
