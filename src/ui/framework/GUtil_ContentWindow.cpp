#include "ui/framework/GUtil_ContentWindow.h"

#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_UIWindow.h"
#include "core/GCommandHandlers.h"

namespace GUtil {

void GoContentWindow(Type_UIWindow window) {
  const DBC_Type_UIWindow* row = DBC_Type_UIWindow::GetById(window);
  if (!row) {
    GLog::LogWarning("DBC_Type_UIWindow does not contain Id :{0} {1}", window, "PromotionMaterial");
    return;
  }
  GCommandHandlers::Invoke(row->Name_Ref);
}

}  // namespace GUtil
