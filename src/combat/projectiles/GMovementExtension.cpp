/*
 * Finds the segment that the builder's templates write to. The lookups go through ChosenCtrl,
 * which logs a missing segment and returns null, and callers skip their write on null.
 */
#include "combat/projectiles/GMovementExtension.h"

#include "combat/projectiles/GProjectileCtrl.h"
#include "core/GLog.h"

bool GMovementExtension::IsCtrlNull(const GProjectile* projectile) {
  if (projectile && projectile->CurCtrl) return false;
  GLog::LogWarning("This Extension's projectile doesn't have a CurrendControl");
  return true;
}

GProjectileCtrl* GMovementExtension::ChosenCtrl(GProjectile* projectile, bool isCur) {
  if (IsCtrlNull(projectile)) return nullptr;
  // The next segment is looked up from the current one, so even isCur false needs a current
  // segment.
  GProjectileCtrl* ctrl = isCur ? projectile->CurCtrl : projectile->NextCtrl(projectile->CurCtrl);
  if (!ctrl) GLog::LogWarning("Ctrl of Projectile's Next Node is Null");
  return ctrl;
}

GMovementData* GMovementExtension::Chosen(GProjectile* projectile, bool isCur) {
  GProjectileCtrl* ctrl = ChosenCtrl(projectile, isCur);
  // Points into the segment itself, so it is valid only while that segment exists.
  return ctrl ? &ctrl->Datas : nullptr;
}

void GMovementExtension::SetFollowTarget(GProjectile* projectile, engine::GameObject* target, bool isCur) {
  if (GProjectileCtrl* ctrl = ChosenCtrl(projectile, isCur)) ctrl->FollowTarget = target;
}

void GMovementExtension::ResetCurrent(GProjectile* projectile) {
  if (IsCtrlNull(projectile)) return;
  projectile->CurCtrl->Datas.Reset();
}

void GMovementExtension::ResetEvery(GProjectile* projectile) {
  // A null projectile is skipped without a warning, unlike in ResetCurrent.
  if (!projectile) return;
  for (auto& ctrl : projectile->Ctrls) ctrl->Datas.Reset();
}
