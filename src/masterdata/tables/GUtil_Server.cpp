/*
 * Turns a server return code into a go-or-stop answer for the caller.
 */
#include "masterdata/tables/GUtil_Server.h"

#include "masterdata/store/GUtil_MessageBox.h"

namespace GUtil {

bool ShowServerMsgBox(int32_t errorCode) {
  if (errorCode == 0) return true;
  // With no box instance the text is skipped, but the caller still gets false.
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm, FindErrorMsg(errorCode));
  return false;
}

}  // namespace GUtil
