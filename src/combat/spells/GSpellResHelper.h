#pragma once
// Turns spell and aura master data into effects and sounds on units: an effect
// on a socket (attached, or left where the socket was), the effect and sound
// of a spell's fire, and the hit of a blow (a burst at the struck point facing
// along the blow, a ground effect at the target's feet, the hit sound). Names
// become paths under "Effects/" and "Sound/"; an empty name plays nothing.
// Missing rows and targets are logged and skip the presentation. No state.

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "masterdata/types/Type_Socket.h"

class GEffect;
class GUnit;

class GSpellResHelper {
 public:
  static GEffect* PlayEffect(GUnit* targetObj, const std::string& effectName, Type_Socket typeSocket, bool isAttach,
                             bool isLoop, const engine::Vector3& scale);
  static GEffect* PlayEffect(GUnit* targetObj, const std::string& effectName, int32_t typeSocket, bool isAttach,
                             bool isLoop, const engine::Vector3& scale);
  static void PlayFireRes(int32_t spellId, GUnit* attackObj);
  // One struck unit: the spell's (or its connected aura's, for triggered
  // damage) hit effects and sound; the battle constants' defaults for spell 0.
  static void PlayHit(int32_t spellId, bool isTriggerDamage, const engine::Vector3& attackPos, GUnit* targetObj);
  // Full paths; an empty one plays nothing.
  static void PlayHitEffect(const std::string& pathHitEffect, const std::string& pathHitEffectGround,
                            const engine::Vector3& attackPos, GUnit* targetObj);
  static void PlayHitSound(const std::string& pathHitSound);
};
