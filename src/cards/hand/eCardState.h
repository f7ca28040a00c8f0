#pragma once
// The states of the battle hand, one state object per value on the host
// (GUI3DCard). Max counts them and is never registered.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_CARD_STATE_VALUES(X) \
  X(None, 0)                     \
  X(Shuffle, 1)                  \
  X(InitDeck, 2)                 \
  X(Hands, 3)                    \
  X(Chase, 4)                    \
  X(AutoChase, 5)                \
  X(FullHand, 6)                 \
  X(FullHandsExchange, 7)        \
  X(IgnoreMp, 8)                 \
  X(QuickReturn, 9)              \
  X(HandsShuffle, 10)            \
  X(Used, 11)                    \
  X(RecallCard, 12)              \
  X(TutorialShuffle, 13)         \
  X(TutorialInitDeck, 14)        \
  X(TutorialUsed, 15)            \
  X(Max, 16)
G_ENUM(eCardState, int32_t, G_E_CARD_STATE_VALUES)
