/*
 * Opens the raid phase title: ShowPhase has the UI manager open the window and run Begin on it,
 * which sets the title's texts and then shows it.
 */
#include "ui/stage/raid/GUIRaidPhaseWindow.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/raid/GUIRaid_PhaseTitle.h"

GUIRaidPhaseWindow* GUIRaidPhaseWindow::ShowPhase(int32_t raidId, int32_t phase) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  // Without a manager there is no window, so callers must accept null.
  if (!ui) return nullptr;
  return ui->OpenUI<GUIRaidPhaseWindow>([raidId, phase](GUIRaidPhaseWindow& w) { w.Begin(raidId, phase); });
}

void GUIRaidPhaseWindow::Begin(int32_t raidId, int32_t phase) {
  // The texts are set before the show, which readies their glyphs.
  if (GUIRaid_PhaseTitle* title = GetChildWnd<GUIRaid_PhaseTitle>()) title->SetPhase(raidId, phase);
  GUIWindow::onShow({});
}

void GUIRaidPhaseWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}
