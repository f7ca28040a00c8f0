/*
 * Asks each player held by the object manager to play one emotion; a missing manager ends the
 * step, and null entries are skipped.
 */
#include "stage/phase/Seq_PlayAnimation.h"

#include "world/objects/GObjectMgr.h"
#include "world/players/GPlayer.h"

namespace Phase {

void Seq_PlayAnimation::OnStateBegin() {
  GObjectMgr* objects = GObjectMgr::Get();
  if (!objects) return;
  for (GPlayer* player : objects->GetObjects<GPlayer>(ObjectTypeId::Player))
    if (player) player->EmotionAction(m_AnimationName, false, false);
}

}  // namespace Phase
