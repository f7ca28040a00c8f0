/*
 * Numbers the tints 1 to 14. Debuffs start with Tree and buffs with Fire, so no fixed offset links
 * them: Fire goes from 3 to 7, Tree from 2 to 9.
 */
#pragma once
// The tint an aura lays on a character.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_AURA_SHADER_VALUES(X) \
  X(None, 0) \
  X(ShaderFreez, 1) \
  X(ShaderDeBuffTree, 2) \
  X(ShaderDeBuffFire, 3) \
  X(ShaderDeBuffWater, 4) \
  X(ShaderDeBuffHoly, 5) \
  X(ShaderDeBuffDark, 6) \
  X(ShaderBuffFire, 7) \
  X(ShaderBuffWater, 8) \
  X(ShaderBuffTree, 9) \
  X(ShaderBuffHoly, 10) \
  X(ShaderBuffDark, 11) \
  X(ShaderBuffDrotection, 12) \
  X(ShaderBuffDefense, 13) \
  X(ShaderPetrifaction, 14) \
  X(Max, 15)
G_ENUM(Type_AuraShader, int32_t, G_TYPE_AURA_SHADER_VALUES)
