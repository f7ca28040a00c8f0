#pragma once
// The ease of a flight's progress. The numbers are those of the engine's ease
// list (engine/tween/Ease.h), which GTweener_EaseMgr hands the standard
// equations to; master data and templates store them.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_EASE_TYPE_VALUES(X) \
  X(Unset, 0)                   \
  X(Linear, 1)                  \
  X(InSine, 2)                  \
  X(OutSine, 3)                 \
  X(InOutSine, 4)               \
  X(InQuad, 5)                  \
  X(OutQuad, 6)                 \
  X(InOutQuad, 7)               \
  X(InCubic, 8)                 \
  X(OutCubic, 9)                \
  X(InOutCubic, 10)             \
  X(InQuart, 11)                \
  X(OutQuart, 12)               \
  X(InOutQuart, 13)             \
  X(InQuint, 14)                \
  X(OutQuint, 15)               \
  X(InOutQuint, 16)             \
  X(InExpo, 17)                 \
  X(OutExpo, 18)                \
  X(InOutExpo, 19)              \
  X(InCirc, 20)                 \
  X(OutCirc, 21)                \
  X(InOutCirc, 22)              \
  X(InElastic, 23)              \
  X(OutElastic, 24)             \
  X(InOutElastic, 25)           \
  X(InBack, 26)                 \
  X(OutBack, 27)                \
  X(InOutBack, 28)              \
  X(InBounce, 29)               \
  X(OutBounce, 30)              \
  X(InOutBounce, 31)            \
  X(Flash, 32)                  \
  X(InFlash, 33)                \
  X(OutFlash, 34)               \
  X(InOutFlash, 35)             \
  X(INTERNAL_Zero, 36)          \
  X(INTERNAL_Custom, 37)

G_ENUM(eEaseType, int32_t, G_E_EASE_TYPE_VALUES)
