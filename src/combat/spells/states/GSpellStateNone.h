#pragma once
// Between spells: nothing plays.

#include "combat/spells/states/GSpellStateBase.h"

class GSpellStateNone : public GSpellStateBase {
 public:
};
