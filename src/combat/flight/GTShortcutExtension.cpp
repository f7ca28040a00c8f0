/*
 * Wraps a segment's own movement data in a straight or curved flight and hands it to GTweenerMgr.
 * Without a manager or a segment, no flight is added.
 */
#include "combat/flight/GTShortcutExtension.h"

#include <memory>

#include "combat/flight/GTweenerMgr.h"
#include "combat/flight/GTweener_Common.h"
#include "combat/flight/GTweener_Curve.h"
#include "combat/projectiles/GProjectileCtrl.h"
#include "engine/Time.h"

GProjectileCtrl* GTShortcutExtension::GMove(GProjectileCtrl* ctrl) {
  // The flight keeps a pointer to Datas, so the segment must outlive it or have the flight removed
  // first.
  if (GTweenerMgr* flights = GTweenerMgr::Get(); flights && ctrl)
    flights->Add(std::make_unique<GTweener_Common>(&ctrl->Datas));
  return ctrl;
}

GProjectileCtrl* GTShortcutExtension::GPath(GProjectileCtrl* ctrl) {
  if (GTweenerMgr* flights = GTweenerMgr::Get(); flights && ctrl)
    flights->Add(std::make_unique<GTweener_Curve>(&ctrl->Datas, engine::Time::deltaTime()));
  return ctrl;
}
