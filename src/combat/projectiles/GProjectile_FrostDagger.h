#pragma once
// A dagger of the magician's frost-blade aura: one segment that springs from
// the owner's chest to one of its four hover sockets (FrostBlade01 to 04, by
// index 0 to 3) and then stays on that socket, turning with it, until its
// mover removes it. A failed set-up is a warning and leaves the segment as it
// was (see GProjectile.h for what a start then does).

#include <any>

#include "combat/projectiles/GMovementData.h"
#include "combat/projectiles/GProjectile.h"
#include "engine/Math.h"

class GProjectile_FrostDagger : public GProjectile {
 public:
  using OnCompletedFunc = GMovementData::OnCompletedFunc;

  bool Create(eType type, const std::any& customData) override;
  // `rotation`, `proj`, `data` and `customdata` are not used by this kind.
  void Initialize(int32_t index, float preInterval, const engine::Quaternion& rotation, engine::GameObject* owner,
                  OnCompletedFunc proj, std::any data, const engine::Vector4& customdata);
  // The hover leg.
  bool InitPhase0(int32_t index, float preInterval, engine::GameObject* owner);
  // A second leg; this kind has none.
  bool InitPhase1(engine::GameObject* owner, OnCompletedFunc proj, std::any data);
};
