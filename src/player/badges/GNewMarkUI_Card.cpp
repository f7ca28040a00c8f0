/*
 * Asks the card info about one usage; another info class leaves the image unchanged.
 */
#include "player/badges/GNewMarkUI_Card.h"

#include "player/badges/GNewMarkInfo_Card.h"

bool GNewMarkUI_Card::Answer(GNewMarkInfo& info, bool& show) {
  auto* cards = dynamic_cast<GNewMarkInfo_Card*>(&info);
  if (!cards) return false;
  show = cards->IsNew(m_Type);
  return true;
}
