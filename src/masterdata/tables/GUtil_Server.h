#pragma once
// GUtil: server return codes shown to the player. Main thread only.

#include <cstdint>

#include "masterdata/tables/GUtil_ErrorMessage.h"  // FindErrorMsg

namespace GUtil {

// 0: shows nothing and returns true. Any other code: an OK-only box titled
// Confirm with FindErrorMsg(errorCode), and false, so that the caller stops.
bool ShowServerMsgBox(int32_t errorCode);

}  // namespace GUtil
