#include "ui/hud/GOpenFieldHudSeam.h"

#include "ui/framework/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIOpenFieldWindow.h"

void GOpenFieldHudSeam::Show() {
  GUIMgr* windows = GUIMgr::Get();
  if (!windows) return;
  // Loaded once, hidden, so that later fades find it ready.
  windows->LoadUI<GUIFadeWindow>();
  windows->ShowUI<GUIOpenFieldWindow>();
}

void GOpenFieldHudSeam::EndMode(eModeType) {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIOpenFieldWindow>(false);
}
