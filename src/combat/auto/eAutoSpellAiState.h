/*
 * Keeps names and values in one X list, so the enum and the name table GAutoSpellAiStateCtrl.cpp
 * makes from it cannot drift apart.
 */
#pragma once
// The states of the auto spell AI's machine.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_AUTO_SPELL_AI_STATE_VALUES(X) \
  X(None, 0)                              \
  X(Start, 1)                             \
  X(CardChoice, 2)                        \
  X(TimeChoice, 3)                        \
  X(CardUse, 4)                           \
  X(End, 5)                               \
  X(Max, 6)
G_ENUM(eAutoSpellAiState, int32_t, G_E_AUTO_SPELL_AI_STATE_VALUES)
