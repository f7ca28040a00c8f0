/*
 * Carries the steps that the concrete guides share: the clock of a choice, the filter for a tapped
 * object, fallback points and ids, and the sends to the server. A guide starts the clock in its
 * Begin. After that either a touch callback answers, for unit taps by way of CheckTappedUnit, or
 * the guide's per-frame Update sees the clock run out and falls back on a default. The helpers
 * look up the avatar and the managers afresh on each call and keep no pointer to them between
 * calls. An id of 0 stands for no target.
 */
#include "combat/battle/GGuideBase.h"

#include "combat/auto/GAutoSpellAiMgr.h"
#include "combat/battle/GBattleControl.h"
#include "combat/battle/GTargetManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/types/Type_BattleControl.h"
#include "masterdata/types/Type_BattleControlDefault.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/CardMessages.h"
#include "masterdata/store/GGameConst.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GUnit.h"

void GGuideBase::SetControlPause() {
  if (m_Timer.IsStart()) m_Timer.Pause(true);
}

void GGuideBase::SetControlRelease() {
  if (m_Timer.IsStart()) m_Timer.Pause(false);
}

void GGuideBase::StartClock(const DBC_Spell& spell) {
  const bool autoSpell = GAutoSpellAiMgr::IsRunning();
  m_Timer.Start(autoSpell ? 0.0f : GGameConst::ConvertTime(spell.BattleControlTime));
}

bool GGuideBase::IsClockOut() { return !m_Timer.IsPause() && m_Timer.IsFinish(); }

// A true result also promises that Avatar() is not null within the same step. The guides' Update
// methods rely on this when they dereference it without a check of their own.
bool GGuideBase::IsTimeOut() { return Avatar() && IsClockOut(); }

GAvatar* GGuideBase::Avatar() { return GAvatar::IsCreated() ? GAvatar::Get() : nullptr; }

GUnit* GGuideBase::CheckTappedUnit(engine::GameObject* pickedObj, TapSide side, float range) {
  // May be null; the tap is then still judged, only without the shake of the title.
  GBattleControl* control = GBattleControl::GetIfSafe();
  if (!pickedObj) {
    if (control) control->ShakeBattleControlHUD();
    return nullptr;
  }
  // The touched object may be a child of the model, so the search climbs through its parents. A
  // summon tap accepts any GObjectRes, while ally and enemy taps need a GCharacterRes.
  GObjectRes* res = side == TapSide::Summon ? pickedObj->GetComponentInParent<GObjectRes>()
                                            : pickedObj->GetComponentInParent<GCharacterRes>();
  GAvatar* avatar = Avatar();
  if (!res || !res->GetOwner() || !avatar) return nullptr;
  GObject* owner = res->GetOwner();
  // The distance runs from position to position and the limit itself is accepted: with a range of
  // 10, a unit at exactly 10 passes and one at 10.1 is refused.
  if (engine::Vector3::Distance(avatar->GetPos(), owner->GetPos()) > range) return nullptr;
  auto* unit = dynamic_cast<GUnit*>(owner);
  if (!unit) return nullptr;
  // For Summon both halves are false, so friend or foe does not matter there; the object type
  // decides further down.
  const bool wrongSide = (side == TapSide::Ally && avatar->IsEnemy(unit)) ||
                         (side == TapSide::Enemy && !avatar->IsEnemy(unit));
  if (wrongSide) {
    if (control) control->ShakeBattleControlHUD();
    return nullptr;
  }
  if (side == TapSide::Summon && unit->GetObjectType() != ObjectTypeId::Minion) return nullptr;
  return unit;
}

engine::Vector3 GGuideBase::ClampToRange(const engine::Vector3& point, float range) {
  GAvatar* avatar = Avatar();
  if (!avatar) return point;
  const engine::Vector3 from = avatar->GetPos();
  if (engine::Vector3::Distance(from, point) <= range) return point;
  // With the avatar at the origin, a range of 5 and a point at (6, 0, 8), the distance is 10 and
  // the direction (0.6, 0, 0.8), which gives (3, 0, 4). The height difference is scaled along with
  // the rest.
  return from + (point - from).normalized() * range;
}

std::optional<engine::Vector3> GGuideBase::DefaultGroundPoint(const DBC_Spell& spell) {
  GAvatar* avatar = Avatar();
  const engine::Vector3 self = avatar ? avatar->GetPos() : engine::Vector3{};
  // Without an avatar both points fall back to the origin. MoveDistance sets how far ahead the
  // front point lies.
  const engine::Vector3 front = avatar ? self + avatar->GetForward() * spell.MoveDistance : self;
  switch (static_cast<Type_BattleControlDefault>(spell.BattleControlDefault)) {
    case Type_BattleControlDefault::CurrentTarget: {
      GUnit* target = GTargetManager::IsSafe() ? GTargetManager::Get()->GetCurrentTarget() : nullptr;
      // A target beyond the range is not pulled closer; the choice falls through to the front
      // point instead.
      if (target && engine::Vector3::Distance(self, target->GetPos()) <= spell.BattelContorolRange)
        return target->GetPos();
      return front;
    }
    case Type_BattleControlDefault::FrontDirection:
      return front;
    case Type_BattleControlDefault::Self:
    case Type_BattleControlDefault::SelfPosition:
      return self;
    case Type_BattleControlDefault::RandomPosition: {
      const float range = spell.BattelContorolRange;
      return engine::Vector3{self.x + engine::Random::Range(-range, range), self.y,
                             self.z + engine::Random::Range(-range, range)};
    }
    default:
      // An empty result leaves the fallback and the log message to the calling guide.
      return std::nullopt;
  }
}

uint64_t GGuideBase::RandomEnemyId() {
  GAvatar* avatar = Avatar();
  if (!avatar || !GObjectMgr::IsSafe()) return 0;
  const std::vector<GUnit*> enemies = GObjectMgr::Get()->GetEnemys<GUnit>(avatar);
  if (enemies.empty()) return 0;
  // The integer Range is relied on to leave out its upper bound: with 3 enemies the index must be
  // 0, 1 or 2. The empty list has to be ruled out first, as it has no valid index.
  GUnit* drawn = enemies[engine::Random::Range(0, static_cast<int>(enemies.size()))];
  return drawn && drawn->GetHp() > 0 ? drawn->GetObjectID() : 0;
}

uint64_t GGuideBase::RandomMinionId() {
  if (!GObjectMgr::IsSafe()) return 0;
  const std::vector<GUnit*> minions = GObjectMgr::Get()->GetObjects<GUnit>(ObjectTypeId::Minion);
  if (minions.empty()) return 0;
  return minions[engine::Random::Range(0, static_cast<int>(minions.size()))]->GetObjectID();
}

uint64_t GGuideBase::CurrentTargetId() {
  GUnit* target = GTargetManager::IsSafe() ? GTargetManager::Get()->GetCurrentTarget() : nullptr;
  return target ? target->GetObjectID() : 0;
}

// Both picked and maxTarget belong to the calling guide and are changed in place. With 3 choices
// to make, maxTarget goes 3, 2, 1, 0 and the third call returns true. Callers must not come here
// with a count below 1, because the count would then skip past 0 and the list would never be
// reported complete.
bool GGuideBase::TakeChoice(std::vector<uint64_t>& picked, int32_t& maxTarget, uint64_t id, int32_t battleControl) {
  picked.push_back(id);
  --maxTarget;
  if (GBattleControl::IsSafe())
    GBattleControl::Get()->SetGuideHUD(static_cast<Type_BattleControl>(battleControl), maxTarget);
  return maxTarget == 0;
}

void GGuideBase::SendTargetId(uint64_t targetId) {
  NDCardUseControl answer;
  answer.TargetId = targetId;
  GTCPSender::CardUseControl(answer);
}

void GGuideBase::SendTargetList(const std::vector<uint64_t>& targets) {
  NDCardUseControl answer;
  answer.TargetList = targets;
  GTCPSender::CardUseControl(answer);
}

void GGuideBase::SendPosition(const engine::Vector3& point, float heading) {
  NDCardUseControl answer;
  answer.Pos = GPosition(point.x, point.y, point.z, heading);
  GTCPSender::CardUseControl(answer);
}

void GGuideBase::EndControl() {
  if (GBattleControl::IsSafe()) GBattleControl::Get()->End();
}
