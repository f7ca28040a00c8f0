/*
 * Raises each click or drag on the movement windows as a named event for the lesson, then hands
 * the same gesture to the field's touch handler, so both receive it. Pressing back asks for
 * confirmation before the tutorial is skipped.
 */
#include "tutorial/TutorialMoveWindows.h"

#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"
#include "tutorial/GTutorialMgr.h"
#include "tutorial/GUITutorialGuideWindow.h"
#include "tutorial/TutorialSkipConfirm.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUITouchEventHandler.h"

namespace Tutorial {

namespace {
GUITouchEventHandler* FieldTouches() { return GUIMgr::IsSafe() ? GUIMgr::Get()->TouchEventHandler() : nullptr; }
}  // namespace

void GUITutorialMoveWindow::onCreate() {
  // Set before the base onCreate() runs, so it already finds these values.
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
  // The answer comes through a callback, so the window is held as a Ref and fetched again there:
  // if it has gone by then, only the guide window is closed.
  engine::Ref<GUITutorialMoveWindow> me(this);
  ConfirmSkip(this, [me] {
    GTutorialMgr::Get()->SkipCurrentTutorial();
    GUIMgr* ui = GUIMgr::Get();
    if (GUITutorialMoveWindow* wnd = me.Get()) ui->CloseUI(wnd, true);
    ui->CloseUI<GUITutorialGuideWindow>(true);
  });
  return true;
}

bool GUITutorialWindow_ClickMove::onClick(engine::GameObject* /*go*/) {
  Raise("OnClick");
  // Without a GUIMgr the event is still raised, but nothing is forwarded.
  if (GUITouchEventHandler* field = FieldTouches()) field->OnClick();
  return true;
}

bool GUITutorialWindow_Joystick::onDragStart(engine::GameObject* /*go*/) {
  Raise("OnDragStart");
  if (GUITouchEventHandler* field = FieldTouches()) field->OnDragStart();
  return true;
}

bool GUITutorialWindow_Joystick::onDrag(engine::GameObject* /*go*/, engine::Vector2 delta) {
  Raise("OnDrag");
  if (GUITouchEventHandler* field = FieldTouches()) field->OnDrag(delta);
  return true;
}

bool GUITutorialWindow_Joystick::onDragEnd(engine::GameObject* /*go*/) {
  Raise("OnDragEnd");
  if (GUITouchEventHandler* field = FieldTouches()) field->OnDragEnd();
  return true;
}

}  // namespace Tutorial
