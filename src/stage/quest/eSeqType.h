#pragma once
// The answers of a quest dialogue line: what its window's buttons send to the
// step that showed it.

#include <cstdint>

namespace Quest {

enum class eSeqType : int32_t { Ok = 0, Cancel = 1, Skip = 2 };

}  // namespace Quest
