#pragma once
// Grades of a reward frame: the item rarity grades, by number and name.

#include "masterdata/types/Type_ItemRare.h"

using Type_RewardFrame = Type_ItemRare;
