/*
 * Answers from the mission info by tab kind and category.
 */
#include "player/badges/GNewMarkUI_Mission.h"

#include "player/badges/GNewMarkMgr.h"

bool GNewMarkUI_Mission::Answer(GNewMarkInfo& info, bool& show) {
  auto* missions = dynamic_cast<GNewMarkInfo_Mission*>(&info);
  if (!missions) return false;
  show = missions->IsNew(m_Type, m_Category);
  return true;
}

void GNewMarkUI_Mission::ChangeType(eType type) {
  m_Type = type;
  // Reads the Mission kind whatever m_NewMarkType holds; without a registry only m_Type changes.
  if (GNewMarkMgr* marks = GNewMarkMgr::IfExists()) OnUpdateData(marks->GetInfo(NewMarkType::Mission));
}
