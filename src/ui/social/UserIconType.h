#pragma once
// What a user's portrait shows: the job's face (Player) or the avatar item's
// (Avatar).

#include <cstdint>

enum class UserIconType : int32_t { Player = 0, Avatar = 1 };
