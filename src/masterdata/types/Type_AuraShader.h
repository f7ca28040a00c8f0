#pragma once
// The tint an aura lays on a character.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_AuraShader : int32_t {
  None = 0,
  ShaderFreez = 1,
  ShaderDeBuffTree = 2,
  ShaderDeBuffFire = 3,
  ShaderDeBuffWater = 4,
  ShaderDeBuffHoly = 5,
  ShaderDeBuffDark = 6,
  ShaderBuffFire = 7,
  ShaderBuffWater = 8,
  ShaderBuffTree = 9,
  ShaderBuffHoly = 10,
  ShaderBuffDark = 11,
  ShaderBuffDrotection = 12,
  ShaderBuffDefense = 13,
  ShaderPetrifaction = 14,
  Max = 15,
};
G_ENUM_NAMES(Type_AuraShader)
