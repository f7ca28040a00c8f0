/*
 * Chooses a looping move clip from the flags once, on entry, and plays it at the monster's own
 * speed rate.
 */
#include "world/monsters/states/GMonsterStateMove.h"

#include "net/protocol/records/CombatMessages.h"
#include "world/monsters/GMonster.h"

void GMonsterStateMove::OnBegin(const std::any& customData) {
  GMonster* monster = GetMonster();
  MoveFlags flags = MoveFlags::Straight;
  if (const auto* f = std::any_cast<MoveFlags>(&customData)) flags = *f;
  GMonsterAnimName::eAnim anim = GMonsterAnimName::eAnim::Battle_Move_Run;
  // The whole value is compared, not single bits, so a strafe flag combined with another one gives
  // the run clip.
  if (flags == MoveFlags::StrafeRight)
    anim = GMonsterAnimName::eAnim::Battle_Move_Right;
  else if (flags == MoveFlags::StrafeLeft)
    anim = GMonsterAnimName::eAnim::Battle_Move_Left;
  ChangeMotion(anim, true, {}, false, monster->GetMoveAnimSpeedRate());
  ReportBegin();
}
