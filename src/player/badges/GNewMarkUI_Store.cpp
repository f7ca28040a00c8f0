/*
 * Hides the image for a store info; another info class leaves it unchanged.
 */
#include "player/badges/GNewMarkUI_Store.h"

#include "player/badges/GNewMarkInfo_Store.h"

bool GNewMarkUI_Store::Answer(GNewMarkInfo& info, bool& show) {
  if (!dynamic_cast<GNewMarkInfo_Store*>(&info)) return false;
  show = false;
  return true;
}
