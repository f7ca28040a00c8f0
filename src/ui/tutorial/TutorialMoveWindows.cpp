/*
 * Takes clicks and drags on a tutorial window, reports each one by name to the lesson through
 * CallBackFunc, then passes it to the window manager's touch handler. The report comes first, so
 * the handler is looked up only after the lesson has reacted, and without a window manager the
 * forwarding is simply skipped.
 */
#include "ui/tutorial/TutorialMoveWindows.h"

#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"
#include "tutorial/GTutorialMgr.h"
#include "ui/tutorial/GUITutorialGuideWindow.h"
#include "ui/tutorial/TutorialSkipConfirm.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUITouchEventHandler.h"

namespace Tutorial {

namespace {
GUITouchEventHandler* FieldTouches() { return GUIMgr::IsSafe() ? GUIMgr::Get()->TouchEventHandler() : nullptr; }
}  // namespace

void GUITutorialMoveWindow::onCreate() {
  m_eZLayer = eZLayer::eTutorialLayer;
  m_bModal = true;
  m_bUseBlackPanel = false;
  GUIWindow::onCreate();
}

void GUITutorialMoveWindow::onInitialize() {
  GUIWindow::onInitialize();
  engine::GameObject* child = engine::GameObject::Create("ChildWidget", transform());
  child->SetLayer(gameObject()->layer());
  child->AddComponent<engine::Widget>();
}

bool GUITutorialMoveWindow::onBack() {
  engine::Ref<GUITutorialMoveWindow> me(this);
  // The answer comes from a box that can outlive this window, so the lambda holds a Ref and tests
  // it before closing instead of capturing this. The guide window is closed in either case.
  ConfirmSkip(this, [me] {
    GTutorialMgr::Get()->SkipCurrentTutorial();
    GUIMgr* ui = GUIMgr::Get();
    if (GUITutorialMoveWindow* wnd = me.Get()) ui->CloseUI(wnd, true);
    ui->CloseUI<GUITutorialGuideWindow>(true);
  });
  return true;
}

void GUITutorialWindow_ClickMove::OnClick() {
  Raise("OnClick");
  if (GUITouchEventHandler* field = FieldTouches()) field->OnClick();
}

void GUITutorialWindow_Joystick::OnDragStart() {
  Raise("OnDragStart");
  if (GUITouchEventHandler* field = FieldTouches()) field->OnDragStart();
}

void GUITutorialWindow_Joystick::OnDrag(engine::Vector2 delta) {
  Raise("OnDrag");
  if (GUITouchEventHandler* field = FieldTouches()) field->OnDrag(delta);
}

void GUITutorialWindow_Joystick::OnDragEnd() {
  Raise("OnDragEnd");
  if (GUITouchEventHandler* field = FieldTouches()) field->OnDragEnd();
}

}  // namespace Tutorial
