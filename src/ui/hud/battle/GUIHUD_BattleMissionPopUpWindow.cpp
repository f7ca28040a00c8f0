#include "ui/hud/battle/GUIHUD_BattleMissionPopUpWindow.h"

#include "startup/GPathUtil.h"
#include "ui/hud/battle/GUIHUD_BattleMissionPopUp.h"

void GUIHUD_BattleMissionPopUpWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIHUD_BattleMissionPopUpWindow::Begin(int32_t fieldId) {
  // The texts are set before the show, which readies their glyphs.
  if (GUIHUD_BattleMissionPopUp* part = GetChildWnd<GUIHUD_BattleMissionPopUp>()) part->SetField(fieldId);
  GUIWindow::onShow({});
}
