/*
 * Passes on the mail info's own answer; another info class leaves the image unchanged.
 */
#include "player/badges/GNewMarkUI_Mail.h"

#include "player/badges/GNewMarkInfo_Mail.h"

bool GNewMarkUI_Mail::Answer(GNewMarkInfo& info, bool& show) {
  auto* kind = dynamic_cast<GNewMarkInfo_Mail*>(&info);
  if (!kind) return false;
  show = kind->IsNew();
  return true;
}
