/*
 * Carries out the tutorial's window requests: the guide, the dialogue and the movement lessons,
 * plus two calls that touch the notices and the stage entry. A lesson window reports touches by
 * name; a listener made here translates the name into eTutorialTouch and passes it to the
 * tutorial's callback. That listener is kept in m_TouchHandlers from the show until the close,
 * which needs it to unsubscribe.
 */
#include "ui/bind/GUITutorialWindows.h"

#include <string>

#include "masterdata/tables/DBC_TutorialScript.h"
#include "tutorial/GTutorialMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/tutorial/GUITutorialDialog.h"
#include "ui/tutorial/GUITutorialGuideWindow.h"
#include "ui/tutorial/TutorialMoveWindows.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"

namespace {

GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

// The lesson window's class: its show, its fetch and its close.
template <class F>
auto WithMoveWindow(eTutorialMoveWindow window, F&& f) {
  // The null pointers are only tags: the callable deduces the window class from the pointer's type
  // and must not dereference it. Both calls have to return the same type, which is why the lambdas
  // that fetch a window declare the base class as their return type.
  switch (window) {
    case eTutorialMoveWindow::Joystick: return f(static_cast<Tutorial::GUITutorialWindow_Joystick*>(nullptr));
    case eTutorialMoveWindow::ClickMove: break;
  }
  // ClickMove breaks out to this line, which also catches a value outside the enum, so every path
  // returns.
  return f(static_cast<Tutorial::GUITutorialWindow_ClickMove*>(nullptr));
}

// The touch a lesson window reports by name.
bool TouchOf(const std::string& name, eTutorialTouch& touch) {
  static const std::pair<const char*, eTutorialTouch> kTouches[] = {{"OnClick", eTutorialTouch::Click},
                                                                    {"OnDragStart", eTutorialTouch::DragStart},
                                                                    {"OnDrag", eTutorialTouch::Drag},
                                                                    {"OnDragEnd", eTutorialTouch::DragEnd}};
  // The whole name is compared, so "OnDragStart" does not match the "OnDrag" entry. An unknown
  // name returns false and leaves touch unchanged.
  for (const auto& [n, t] : kTouches)
    if (name == n) {
      touch = t;
      return true;
    }
  return false;
}

}  // namespace

// ---------------------------------------------------------------- the guide

void GUITutorialWindows::LoadTutorialWindows() {
  if (GUIMgr* ui = Windows()) {
    ui->LoadUI<GUITutorialGuideWindow>();
    ui->LoadUI<GUITutorialDialog>();
  }
}

bool GUITutorialWindows::ShowTutorialGuide(const TutorialGuideArgs& guide, std::function<void()> onClosed) {
  return GUITutorialGuideWindow::Open(guide, std::move(onClosed)) != nullptr;
}

void GUITutorialWindows::CloseTutorialGuide() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUITutorialGuideWindow>(false);
}

// ---------------------------------------------------------------- the dialogue

bool GUITutorialWindows::ShowTutorialDialog(const TutorialDialogArgs& line, std::function<void(bool)> onResult) {
  const DBC_TutorialScript* row = DBC_TutorialScript::GetById(line.scriptId);
  // Without a script row the dialogue is not opened, the callback is not moved on and the result
  // is false, so the caller must not wait for onResult in that case.
  return row && GUITutorialDialog::Open(row, std::move(onResult), line.skipEnable) != nullptr;
}

void GUITutorialWindows::CloseTutorialDialog() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUITutorialDialog>(false);
}

// ---------------------------------------------------------------- the movement lessons

void GUITutorialWindows::ShowTutorialMoveWindow(eTutorialMoveWindow window, std::function<void(eTutorialTouch)> onTouch) {
  GUIMgr* ui = Windows();
  if (!ui) return;
  Tutorial::GUITutorialMoveWindow* wnd =
      WithMoveWindow(window, [ui]<class W>(W*) -> Tutorial::GUITutorialMoveWindow* { return ui->ShowUI<W>(); });
  // An empty callback still leaves the window shown; it just gets no listener.
  if (!wnd || !onTouch) return;
  TouchHandler handler([onTouch = std::move(onTouch)](const std::string& name, const ObjectArray&) {
    eTutorialTouch touch{};
    if (TouchOf(name, touch)) onTouch(touch);
  });
  // The window gets its copy first, and only then is the handler moved into the map; in the other
  // order an emptied handler would be added.
  wnd->CallBackFunc += handler;
  m_TouchHandlers[window] = std::move(handler);
}

void GUITutorialWindows::CloseTutorialMoveWindow(eTutorialMoveWindow window) {
  GUIMgr* ui = Windows();
  Tutorial::GUITutorialMoveWindow* wnd =
      ui ? WithMoveWindow(window, [ui]<class W>(W*) -> Tutorial::GUITutorialMoveWindow* { return ui->GetUI<W>(); })
         : nullptr;
  if (!wnd) return;
  if (auto handler = m_TouchHandlers.find(window); handler != m_TouchHandlers.end()) {
    // Unsubscribing takes the stored handler, since a newly built lambda would not be the one that
    // was added. The map entry is erased afterwards because the iterator is still in use here.
    wnd->CallBackFunc -= handler->second;
    m_TouchHandlers.erase(handler);
  }
  ui->CloseUI(wnd, false);
}

// The stored listener is forgotten even without a window manager. The close then passes true,
// where CloseTutorialMoveWindow passes false and unsubscribes first.
void GUITutorialWindows::DestroyTutorialMoveWindow(eTutorialMoveWindow window) {
  m_TouchHandlers.erase(window);
  if (GUIMgr* ui = Windows()) WithMoveWindow(window, [ui]<class W>(W*) { ui->CloseUI<W>(true); });
}

// ---------------------------------------------------------------- around the tutorial

void GUITutorialWindows::PauseNoticesForTutorial(bool pause) {
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GTutorialMgr>(pause);
}

bool GUITutorialWindows::IsStageEntryForNpc(int32_t npcId) {
  GUIMgr* ui = Windows();
  // Asks through LoadUI and not GetUI, so the question can bring the window in as a side effect.
  GUIEntryCommonWindow* entry = ui ? ui->LoadUI<GUIEntryCommonWindow>() : nullptr;
  return entry && entry->isEntryNPC(npcId);
}
