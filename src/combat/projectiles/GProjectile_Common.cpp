/*
 * Builds its single segment before the base class finishes the creation.
 */
#include "combat/projectiles/GProjectile_Common.h"

bool GProjectile_Common::Create(eType type, const std::any& customData) {
  MakeCtrls(1);
  return GProjectile::Create(type, customData);
}
