/*
 * Starts the clip and leaves through its end callback.
 */
#include "world/players/states/GPlayerStateKnockBack.h"

#include "world/players/GPlayer.h"

void GPlayerStateKnockBack::OnBegin(const std::any& /*customData*/) {
  // m_IsEnd is cleared only when ChangeMotion reports a start; a skipped clip neither sets it nor
  // stands the player.
  if (ChangeMotion(eAnim::Battle_KnockBack, false, [this](bool isSkip) {
        if (isSkip) return;
        m_IsEnd = true;
        GetPlayer()->Stand();
      }))
    m_IsEnd = false;
  ReportBegin();
}
