/*
 * Turns a state's request for a motion into a clip played on the owning monster. Both ChangeMotion
 * overloads resolve the name by the monster's table id, one from the cached list and one by
 * joining a free suffix, and pass it to Play. The result tells the state whether a clip was
 * accepted.
 */
#include "world/monsters/states/GMonsterStateBase.h"

#include "world/monsters/GMonster.h"

GMonster* GMonsterStateBase::GetMonster() {
  // Looked up on first use and then kept; while there is no controller the answer stays null and
  // the next call tries again.
  if (!m_Monster && m_stateCtrl) m_Monster = m_stateCtrl->GetOwner<GMonster>();
  return m_Monster;
}

bool GMonsterStateBase::ChangeMotion(GMonsterAnimName::eAnim anim, bool isLoop,
                                     GAnimPlayInfo::OnAnimationEnd onAnimationEnd, bool isForceReStart,
                                     float animSpeedRate) {
  GMonster* monster = GetMonster();
  if (!monster) return false;
  const std::string& clip = GMonsterAnimName::Get()->GetAnimName(monster->GetTableIndex(), anim);
  return Play(clip, isLoop, std::move(onAnimationEnd), isForceReStart, animSpeedRate);
}

bool GMonsterStateBase::ChangeMotion(const std::string& animationName, bool isLoop,
                                     GAnimPlayInfo::OnAnimationEnd onAnimationEnd, bool isForceReStart,
                                     float animSpeedRate) {
  GMonster* monster = GetMonster();
  if (!monster) return false;
  return Play(GMonsterAnimName::Get()->BuildAnimName(monster->GetTableIndex(), animationName), isLoop,
              std::move(onAnimationEnd), isForceReStart, animSpeedRate);
}

bool GMonsterStateBase::Play(const std::string& clip, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd,
                             bool isForceReStart, float animSpeedRate) {
  if (clip.empty()) return false;
  GAnimPlayInfo info(clip, isLoop, std::move(onAnimationEnd));
  info.m_ForceRestart = isForceReStart;
  info.m_AnimSpeedRate = animSpeedRate;
  // No null check is needed, as both ChangeMotion overloads return before Play when there is no
  // monster.
  return GetMonster()->ChangeAnimation(info);
}

GAnimPlayInfo::OnAnimationEnd GMonsterStateBase::StandWhenEnded() {
  return [this](bool isSkip) {
    // A skipped clip must not ask for Stand, or it would disturb whatever cut it off.
    if (!isSkip) GetMonster()->Stand();
  };
}
