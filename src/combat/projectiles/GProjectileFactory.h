#pragma once
// Makes a new projectile of a kind: GProjectile_Common, GProjectile_LootingFx or
// GProjectile_FrostDagger; none for any other value. A class singleton without
// state.

#include <memory>

#include "combat/projectiles/GProjectile.h"
#include "core/GSingletoneByClass.h"

class GProjectileFactory : public GSingletoneByClass<GProjectileFactory> {
 public:
  std::shared_ptr<GProjectile> Create(GProjectile::eType type) const;
};
