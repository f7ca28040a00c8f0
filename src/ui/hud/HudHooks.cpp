/*
 * Hands the window manager two plain functions, one run when it is made and one on a language
 * change; each gets the manager as its argument.
 */
#include "ui/hud/HudHooks.h"

#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIMgrSteps.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/hud/topbar/GUITopBarWindow.h"
#include "ui/hud/headup/GUIWndHeadup.h"
#include "ui/lobby/options/GUIGameOptionWindow.h"

namespace {

void OnWindowManagerMade(GUIMgr& mgr) { mgr.LoadUI<GUIWndHeadup>(); }

void OnLanguageChanged(GUIMgr& mgr) {
  mgr.ShowUI<GUIOpenFieldWindow>();
  mgr.ShowUI<GUITopBarWindow>();
  mgr.ShowUI<GUIGameOptionWindow>();
}

}  // namespace

void RegisterHudHooks() {
  GUIMgrSteps::AddCreateStep(&OnWindowManagerMade);
  GUIMgrSteps::AddLanguageStep(&OnLanguageChanged);
}
