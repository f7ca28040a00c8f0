/*
 * Passes on the friend info's own answer; another info class leaves the image unchanged.
 */
#include "player/badges/GNewMarkUI_Friend.h"

#include "player/badges/GNewMarkInfo_Friend.h"

bool GNewMarkUI_Friend::Answer(GNewMarkInfo& info, bool& show) {
  auto* kind = dynamic_cast<GNewMarkInfo_Friend*>(&info);
  if (!kind) return false;
  show = kind->IsNew();
  return true;
}
