#pragma once
// The player-facing text of a server return code (the error lookup of GUtil).

#include <cstdint>
#include <string>

namespace GUtil {

// The interface text, in the current language, that the code's row of
// "System_ErrorMessage" names; "System Error. ErrorCode[<code>]" when the code
// has no row or its row names no text (StringID 0). Never fails; a named text
// that is missing gives "" (the text lookup warns).
std::string FindErrorMsg(int32_t errorCode);

}  // namespace GUtil
