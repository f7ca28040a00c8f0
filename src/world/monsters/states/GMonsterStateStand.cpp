/*
 * Alternates between a looping stand motion and a single idle motion. StandLoop arms the timer,
 * Update draws for the idle once it has run out, and a finished idle leads back to StandLoop.
 */
#include "world/monsters/states/GMonsterStateStand.h"

#include "combat/GBattleConst.h"
#include "core/GUtil_Random.h"
#include "world/monsters/GMonster.h"

void GMonsterStateStand::OnBegin(const std::any& /*customData*/) {
  StandLoop();
  ReportBegin();
}

void GMonsterStateStand::StandLoop() {
  // A check time of 4 gives a wait between 2 and 4, so monsters do not idle in step.
  m_Timer.Start(GBattleConst::Get()->m_BattleIdleCheckTime * GUtil::Random(0.5f, 1.0f));
  m_CurrentState = State::Stand;
  ChangeMotion(GMonsterAnimName::eAnim::Battle_Stand, true);
}

void GMonsterStateStand::Update() {
  if (m_CurrentState != State::Stand || !m_Timer.IsFinish()) return;
  // A failed draw leaves the timer finished, so the next frame draws again.
  if (!(GBattleConst::Get()->m_BattleIdlePercent > GUtil::Random(0.0f, 1.0f))) return;
  m_CurrentState = State::Idle;
  if (!ChangeMotion(GMonsterAnimName::eAnim::Battle_Idle, false, [this](bool isSkip) {
        if (!isSkip) StandLoop();
      }))
    StandLoop();
}
