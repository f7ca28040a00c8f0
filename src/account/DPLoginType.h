#pragma once
// How the account signed in. 0 and 9999 (guest) are accounts not tied to an
// outside account; 101 to 103 are the social-network logins.

#include <cstdint>

#include "core/EnumNames.h"

#define DP_LOGIN_TYPES(X) \
  X(DPLoginTypeNotLogined, -1) \
  X(DPLoginTypeDefault, 0) \
  X(DPLoginTypeDLCom, 1) \
  X(DPLoginTypeNaverChannel, 3) \
  X(DPLoginTypeEmail, 4) \
  X(DPLoginTypeFaceBook, 101) \
  X(DPLoginTypeTwitter, 102) \
  X(DPLoginTypeGooglePlus, 103) \
  X(DPLoginTypeNaver, 104) \
  X(DPLoginTypeGuest, 9999)

// EnumName(v) and ToString(v): the enumerator's name (ToString: or the decimal
// number for a value without one).
G_ENUM(DPLoginType, int32_t, DP_LOGIN_TYPES)
