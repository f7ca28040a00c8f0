/*
 * Registers the tutorial's window components under the text names that templates use, together
 * with the name of each one's base where it has one. Nested and namespaced types are spelled with
 * a dot, not with the C++ scope marks.
 */
#include "ui/tutorial/TutorialWindowComponentTypes.h"

#include "engine/TemplateFields.h"
#include "ui/tutorial/GUIFocusing.h"
#include "ui/tutorial/GUITutorialDialog.h"
#include "ui/tutorial/GUITutorialGuideWindow.h"
#include "ui/tutorial/TutorialMoveWindows.h"
#include "ui/tutorial/TutorialTempWindows.h"

void RegisterTutorialWindowComponentTypes() {
  engine::RegisterComponent<GUIFocusing>("GUIFocusing").Base("Sprite");
  engine::RegisterComponent<GUITutorialGuideWindow>("GUITutorialGuideWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUITutorialGuideWindow::GUIBlackBackgoundWindow>(
      "GUITutorialGuideWindow.GUIBlackBackgoundWindow")
      .Base("GUIWndBase");
  engine::RegisterComponent<GUITutorialDialog>("GUITutorialDialog").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowTutorialTemp>("GUIWindowTutorialTemp").Base("GUIWndBase");
  // The close button in the template reaches its handler through the text "OnBtnClose", so
  // renaming the method means changing this string and the template together.
  engine::RegisterComponent<GUIWndTutorialTemp>("GUIWndTutorialTemp").Base("GUIWndBase").Method(
      "OnBtnClose", &GUIWndTutorialTemp::OnBtnClose);
  engine::RegisterComponent<GUISimpleTalkBox>("GUISimpleTalkBox");
  engine::RegisterComponent<Tutorial::GUITutorialWindow_ClickMove>("Tutorial.GUITutorialWindow_ClickMove")
      .Base("GUIWndBase");
  engine::RegisterComponent<Tutorial::GUITutorialWindow_Joystick>("Tutorial.GUITutorialWindow_Joystick")
      .Base("GUIWndBase");
}
