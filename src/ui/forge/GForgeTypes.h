#pragma once
// The forge's shared enumerations and the promotion material record.

#include <cstdint>

// The four forge pages, also the forge window's show parameter.
enum class GForgeType : int32_t { Reinforce = 0, Promotion = 1, Carving = 2, Extract = 3 };

// The mode of a forge page: no main item, a main item chosen, and the two
// carving steps (a socket taking a stone, a set stone being levelled up).
enum class GForgeMode : int32_t { None = 0, Select = 1, StoneChange = 2, StoneLevelUp = 3 };

// One material a promotion branch needs: item table id and count.
struct MaterialInfo {
  int32_t Id = 0;
  int32_t Count = 0;
};
