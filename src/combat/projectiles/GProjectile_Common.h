#pragma once
// The plain projectile: one segment; every spell missile and plain shot.

#include "combat/projectiles/GProjectile.h"

class GProjectile_Common : public GProjectile {
 public:
  bool Create(eType type, const std::any& customData) override;
};
