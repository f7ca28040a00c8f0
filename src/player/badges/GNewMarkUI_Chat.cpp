/*
 * Passes on the chat info's own answer; another info class leaves the image unchanged.
 */
#include "player/badges/GNewMarkUI_Chat.h"

#include "player/badges/GNewMarkInfo_Chat.h"

bool GNewMarkUI_Chat::Answer(GNewMarkInfo& info, bool& show) {
  auto* kind = dynamic_cast<GNewMarkInfo_Chat*>(&info);
  if (!kind) return false;
  show = kind->IsNew();
  return true;
}
