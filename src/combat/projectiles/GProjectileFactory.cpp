/*
 * Maps a projectile kind to a new instance of its class, but does not call the projectile's own
 * Create, so the caller must still give it a resource before use.
 */
#include "combat/projectiles/GProjectileFactory.h"

#include "combat/projectiles/GProjectile_Common.h"
#include "combat/projectiles/GProjectile_FrostDagger.h"
#include "combat/projectiles/GProjectile_LootingFx.h"

std::shared_ptr<GProjectile> GProjectileFactory::Create(GProjectile::eType type) const {
  switch (type) {
    case GProjectile::eType::Common: return std::make_shared<GProjectile_Common>();
    case GProjectile::eType::LootingFx: return std::make_shared<GProjectile_LootingFx>();
    case GProjectile::eType::Skill_FrostDagger: return std::make_shared<GProjectile_FrostDagger>();
  }
  return nullptr;
}
