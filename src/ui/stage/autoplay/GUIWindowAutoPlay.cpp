/*
 * Hosts the auto-play control and routes input to it. Begin shows the window and puts the control
 * into the popup of the given mode; later taps and the back key either raise the control's stop
 * question or close the window, depending on whether a run is on.
 */
#include "ui/stage/autoplay/GUIWindowAutoPlay.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/WidgetCollider.h"
#include "startup/GPathUtil.h"
#include "ui/stage/autoplay/GUIAutoPlay.h"

void GUIWindowAutoPlay::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

void GUIWindowAutoPlay::onInitialize() {
  GUIWindow::onInitialize();
  GetController();
}

GUIAutoPlay* GUIWindowAutoPlay::GetController() {
  // The child is looked up again as long as the cached reference is empty, so a call made too
  // early does no lasting harm.
  if (!m_Controller.Get()) m_Controller.Reset(GetChildWnd<GUIAutoPlay>());
  return m_Controller.Get();
}

void GUIWindowAutoPlay::Begin(GAutoPlayMode mode) {
  // The window is shown first, then its control is fetched and reset for the new set-up.
  onShow({});
  GUIAutoPlay* control = GetController();
  if (!control) return;
  if (mode == GAutoPlayMode::TrainField)
    control->Begin(GAutoPlayDisplayType::TrainField_Popup, GAutoPlayMode::TrainField);
  else
    control->Begin(GAutoPlayDisplayType::BattleField_Popup, GAutoPlayMode::BattleField);
}

void GUIWindowAutoPlay::SetActiveCollider(bool active) {
  if (auto* collider = gameObject()->GetComponent<engine::WidgetCollider>()) collider->SetEnabled(active);
}

// Touches inside the open question are left to its own buttons, and the base class handles the
// touch in every case.
bool GUIWindowAutoPlay::onClick(engine::GameObject* go) {
  GUIAutoPlay* control = m_Controller.Get();
  GAutoPlayMgr* play = GAutoPlayMgr::GetIfSafe();
  // Only a run that goes on is asked about: the confirm that started a run
  // which ended at once (too little vitality) leaves its end's message alone.
  if (control && play && play->IsStart() && engine::InterfaceCamera::selectedObject() && !play->M_Is_FirstStart &&
      (!control->myMsgPopup || !control->IsInsidePopup(go)))
    control->ShowClosePopup();
  return GUIWindow::onClick(go);
}

// The key is consumed in every case; during a run without a control nothing happens, rather than
// the window closing under the run.
bool GUIWindowAutoPlay::onBack() {
  GUIAutoPlay* control = GetController();
  if (GAutoPlayMgr::IsRunning()) {
    if (control) control->ShowClosePopup();
  } else if (control) {
    control->OnExit();
  } else {
    CloseWindow(false);
  }
  return true;
}
