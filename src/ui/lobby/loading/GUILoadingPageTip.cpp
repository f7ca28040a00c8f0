/*
 * Looks up a loading text row by id and writes its two scripts into two labels, for this page and
 * for the scenario page.
 */
#include "ui/lobby/loading/GUILoadingPageTip.h"

#include "core/GLog.h"
#include "engine/Random.h"
#include "masterdata/tables/DBC_Loading.h"
#include "ui/widgets/GUIKavraFont.h"

bool GUILoadingPageTip::FillTexts(int32_t id, GUIKavraFont* first, GUIKavraFont* second) {
  const DBC_Loading* row = DBC_Loading::GetById(id);
  if (!row) {
    GLog::LogWarning("DBC_Loading Find Failed : {0}", id);
    return false;
  }
  // Either label may be null and is then skipped; the result tells only whether the row was found.
  if (first) first->SetText(row->Script01());
  if (second) second->SetText(row->Script02());
  return true;
}

void GUILoadingPageTip::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  // The upper bound is exclusive: the id is 1 or 2.
  FillTexts(engine::Random::Range(1, 3), m_Script01.Get(), m_Script02.Get());
}
