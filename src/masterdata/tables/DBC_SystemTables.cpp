// The system message and mail tables, and the error-message lookup.

#include "masterdata/tables/DBC_System_ErrorMessage.h"
#include "masterdata/tables/DBC_System_ChatMessage.h"
#include "masterdata/tables/DBC_System_MailForm.h"
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"

// Defines the system message and mail tables and turns an error code into text: the code picks a
// row, whose StringID picks the localized string.
DBC_DEFINE_TABLE(DBC_System_ErrorMessage)
DBC_DEFINE_TABLE(DBC_System_ChatMessage)
DBC_DEFINE_TABLE(DBC_System_MailForm)

namespace GUtil {

std::string FindErrorMsg(int32_t errorCode) {
  const DBC_System_ErrorMessage* row = DBC_System_ErrorMessage::GetById(errorCode);
  // An unknown code, a StringID of 0 and a null localizer all end as null here and share the
  // numbered fallback text.
  GLocalizeMgr* localize = row && row->StringID != 0 ? GLocalizeMgr::Get() : nullptr;
  if (!localize) return GFormat::Format("System Error. ErrorCode[{0}]", errorCode);
  return localize->FindByUIString(static_cast<Type_UIGameString>(row->StringID));
}

}  // namespace GUtil
