/*
 * Passes on the guild info's own answer; another info class leaves the image unchanged.
 */
#include "player/badges/GNewMarkUI_Guild.h"

#include "player/badges/GNewMarkInfo_Guild.h"

bool GNewMarkUI_Guild::Answer(GNewMarkInfo& info, bool& show) {
  auto* kind = dynamic_cast<GNewMarkInfo_Guild*>(&info);
  if (!kind) return false;
  show = kind->IsNew();
  return true;
}
