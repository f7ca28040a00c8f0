/*
 * Steers one resource object through an ordered list of segments and decides when the whole flight
 * is over. The segments must exist before Create runs; OnAllocItem then points to the first one
 * for each new use, and Start shoots them one by one. Update steps the current segment before it
 * checks for expiry. CurCtrl is the segment being stepped and ShotedCtrl the last one shot, and
 * Start compares them to tell whether to shoot or to move on.
 */
#include "combat/projectiles/GProjectile.h"

#include <algorithm>

#include "combat/projectiles/GMovementExtension.h"
#include "combat/projectiles/GProjectileCtrl.h"
#include "core/GLog.h"

G_ENUM_TABLE(GProjectile::eType, G_GPROJECTILE_E_TYPE_VALUES)

namespace {
// Starts at 1, so a holder's default serial of 0 matches no use until the counter wraps.
uint32_t NextAllocSerial() {
  static uint32_t serial = 0;
  return ++serial;
}
}  // namespace

GProjectile::GProjectile() = default;

GProjectile::~GProjectile() {
  for (auto& ctrl : Ctrls) ctrl->StopShot();
}

bool GProjectile::Create(eType, const std::any& customData) {
  if (Ctrls.empty()) {
    GLog::LogWarning("Projectile doesn't have ctrls!");
    return false;
  }
  // The pointer form of any_cast gives null for another type instead of throwing, so wrong data
  // ends as a missing resource.
  engine::GameObject* const* resource = std::any_cast<engine::GameObject*>(&customData);
  if (!ChangeResource(resource ? *resource : nullptr)) return false;
  for (auto& ctrl : Ctrls) ctrl->Datas.SetActor(this);
  return true;
}

void GProjectile::MakeCtrls(int32_t count) {
  if (!Ctrls.empty()) return;
  for (int32_t i = 0; i < count; ++i) AddCtrl(std::make_unique<GProjectileCtrl>(i));
}

bool GProjectile::Start() {
  if (!CurCtrl) {
    GLog::LogWarning("Don't Try Shot. It was arleady End");
    return false;
  }
  // With two segments, the first call shoots segment 0, the second moves on to segment 1, and a
  // third finds no next one and returns false.
  if (CurCtrl == ShotedCtrl) {
    GProjectileCtrl* next = NextCtrl(CurCtrl);
    if (!next) {
      GLog::LogWarning("NextShot is Empty");
      return false;
    }
    CurCtrl = next;
  }
  IsStart = true;
  CurCtrl->Shot();
  ShotedCtrl = CurCtrl;
  return true;
}

bool GProjectile::ChangeResource(engine::GameObject* resource) {
  if (!resource) {
    GLog::LogWarning("Projectile Res is Null");
    return false;
  }
  ResourceGo = resource;
  // Hidden until the launch after the pre-flight wait shows it again.
  resource->SetActive(false);
  return true;
}

GProjectileCtrl* GProjectile::SearchCtrl(int32_t index) const {
  for (const auto& ctrl : Ctrls)
    if (ctrl->Datas.Index == index) return ctrl.get();
  return nullptr;
}

void GProjectile::GetCtrl(int32_t index, GProjectileCtrl*& ctrl) const {
  if (GProjectileCtrl* found = SearchCtrl(index)) ctrl = found;
}

GProjectile* GProjectile::AddCtrl(std::unique_ptr<GProjectileCtrl> ctrl) {
  Ctrls.push_back(std::move(ctrl));
  if (Ctrls.size() == 1) CurCtrl = Ctrls.front().get();
  return this;
}

GProjectileCtrl* GProjectile::NextCtrl(const GProjectileCtrl* ctrl) const {
  auto it = std::find_if(Ctrls.begin(), Ctrls.end(), [&](const auto& c) { return c.get() == ctrl; });
  if (it == Ctrls.end() || ++it == Ctrls.end()) return nullptr;
  return it->get();
}

void GProjectile::Update() {
  if (CurCtrl) CurCtrl->Update();
  ChkExpire();
}

void GProjectile::ChkExpire() {
  if (!ShotedCtrl) return;
  const GMovementData& d = ShotedCtrl->Datas;
  // A chained flight moves on as soon as the segment has ended. Otherwise the segment's IsPlaying
  // decides, so one that has ended but still plays keeps the projectile alive, for instance to
  // follow a target.
  if (d.IsAutoNextShot) {
    if (!d.IsEnded || !IsStart) return;
    if (NextCtrl(ShotedCtrl))
      Start();
    else
      IsPlaying = false;
    return;
  }
  if (d.IsPlaying || !IsStart) return;
  IsPlaying = false;
}

void GProjectile::Destroy() {
  CurCtrl = nullptr;
  ShotedCtrl = nullptr;
  GMovementExtension::ResetAll(this);
  for (auto& ctrl : Ctrls) ctrl->StopShot();
  Ctrls.clear();
}

void GProjectile::OnAllocItem(engine::GameObject* resource) {
  if (!resource) {
    GLog::LogWarning("Projectile Resource is Null");
    return;
  }
  ChangeResource(resource);
  CurCtrl = Ctrls.empty() ? nullptr : Ctrls.front().get();
  if (!CurCtrl) GLog::LogWarning("This projectile donsn't have Ctrls.");
  IsPlaying = true;
  IsStart = false;
  AllocSerial = NextAllocSerial();
}

void GProjectile::OnFreeItem() {
  // Waits must stop before the data is reset, or one ending later would launch from the cleared
  // data.
  for (auto& ctrl : Ctrls) ctrl->StopShot();
  GMovementExtension::ResetAll(this);
  CurCtrl = nullptr;
  ShotedCtrl = nullptr;
}
