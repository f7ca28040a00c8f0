#include "combat/auto/states/GGAutoPlayStateNone.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GSeams.h"

void GGAutoPlayStateNone::OnBegin(const std::any&) {
  GSeams::Windows().CloseWindow(GAutoPlayMgr::kAutoPlayWindow);
  ReportBegin();
}
