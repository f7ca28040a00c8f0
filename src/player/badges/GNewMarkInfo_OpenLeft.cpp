/*
 * Goes through the manager instead of the badge object, so observers of the summary are told too;
 * without a manager nothing is counted.
 */
#include "player/badges/GNewMarkInfo_OpenLeft.h"

#include "player/badges/GNewMarkMgr.h"

void GNewMarkInfo_OpenLeft::CountUp() {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::OpenFieldLeft);
}

void GNewMarkInfo_OpenLeft::CountDown() {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnRemoveNewData(NewMarkType::OpenFieldLeft);
}
