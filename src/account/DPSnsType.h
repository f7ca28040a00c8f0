#pragma once
// Social networks the account can be connected to; the same numbers as their
// login types.

#include <cstdint>

enum class DPSnsType : int32_t {
  DPSnsTypeFaceBook = 101,
  DPSnsTypeTwitter = 102,
  DPSnsTypeGooglePlus = 103,
};
