/*
 * Shows a notice that slides in with a mission count and slides back by itself. The window passes
 * the count to its GUIMission_Popup child, which moves m_PopUp between the x positions of two
 * dummy objects with a tween and times the return with a coroutine. Rest stops both, and
 * ShowCount, onClose and onDestory all go through it, so two slides never compete for the same
 * object.
 */
#include "ui/quest/GUIMission_PopUpWindow.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIMissionMenuWindow.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIMission_PopUpWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Mission_PopUp"));
  GUIWindow::onCreate();
}

void GUIMission_PopUpWindow::Begin(int32_t count) {
  if (GUIMission_Popup* part = GetChildWnd<GUIMission_Popup>()) part->ShowCount(count);
  GUIWindow::onShow({});
}

bool GUIMission_PopUpWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI(this, false);
  return false;
}

// A dummy that is not set counts as x 0, so the slide still runs, towards the parent's origin.
float GUIMission_Popup::DummyX(const engine::Ref<engine::GameObject>& dummy) const {
  const engine::GameObject* go = dummy.Get();
  return go ? go->transform()->localPosition().x : 0.0f;
}

void GUIMission_Popup::Rest() {
  if (m_Routine.IsValid()) StopCoroutine(m_Routine);
  // An empty handle marks that no return is pending, so a second Rest has nothing to stop.
  m_Routine = engine::Coroutine();
  engine::GameObject* popup = m_PopUp.Get();
  if (!popup) return;
  // Slide registers its tween under this same transform, which is how Kill finds it. A tween left
  // running would overwrite the start position at its next step.
  engine::Tweens::Kill(popup->transform(), false);
  if (const engine::GameObject* start = m_StartDummy.Get())
    popup->transform()->SetLocalPosition(start->transform()->localPosition());
}

void GUIMission_Popup::Slide(float x) {
  engine::GameObject* popup = m_PopUp.Get();
  if (!popup) return;
  engine::Transform* t = popup->transform();
  // The tween may outlive the notice, so both lambdas test the Ref: the getter then gives 0 and
  // the setter does nothing.
  engine::Ref<engine::GameObject> ref(popup);
  engine::Tweens::Value(
      [ref] { return ref ? ref->transform()->localPosition().x : 0.0f; },
      [ref](const float& v) {
        if (!ref) return;
        // The position is read afresh at each step so that only x changes and y and z keep their
        // values.
        engine::Vector3 p = ref->transform()->localPosition();
        p.x = v;
        ref->transform()->SetLocalPosition(p);
      },
      x, kSlideSeconds, t);
}

void GUIMission_Popup::onInitialize() {
  GUIWndBase::onInitialize();
  if (engine::GameObject* popup = m_PopUp.Get())
    if (const engine::GameObject* start = m_StartDummy.Get())
      popup->transform()->SetLocalPosition(start->transform()->localPosition());
}

void GUIMission_Popup::ShowCount(int32_t count) {
  // This must come first: a repeat call in the middle of a slide would otherwise leave the old
  // return running, and it would pull the new notice back too early.
  Rest();
  m_Count = count;
  engine::GameObject* popup = m_PopUp.Get();
  if (popup) popup->SetActive(true);
  if (GUIKavraFont* label = m_Subscript.Get()) {
    GLocalizeMgr* texts = GLocalizeMgr::Get();
    label->SetText(texts ? texts->FormatByUIString(Type_UIGameString::OpenFieldHUD_MissionCompleteDetail, m_Count)
                         : std::string());
  }
  Slide(DummyX(m_TargetDummy));
  // The wait starts together with the slide in, not after it: the notice moves from 0 to 1 s,
  // stands until 3 s and is back at 4 s.
  m_Routine = StartCoroutine(SlideBack());
}

engine::Routine GUIMission_Popup::SlideBack() {
  co_await engine::WaitForSeconds{kRestSeconds};
  // The routine is about to end by itself, so its handle is dropped and a later Rest will not try
  // to stop it.
  m_Routine = engine::Coroutine();
  Slide(DummyX(m_StartDummy));
}

void GUIMission_Popup::onClose() {
  GUIWndBase::onClose();
  Rest();
  if (engine::GameObject* popup = m_PopUp.Get()) popup->SetActive(false);
}

void GUIMission_Popup::onDestory() {
  GUIWndBase::onDestory();
  Rest();
  if (engine::GameObject* popup = m_PopUp.Get()) popup->SetActive(false);
}

void GUIMission_Popup::OnShowMissionWindow() {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return;
  // This closes the window that holds this very part, so only the local ui is used from here on
  // and no member is read.
  ui->CloseUI<GUIMission_PopUpWindow>(false);
  ui->ShowUI<GUIMissionMenuWindow>();
}
