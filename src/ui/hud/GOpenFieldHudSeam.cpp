#include "ui/hud/GOpenFieldHudSeam.h"

#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIOpenFieldWindow.h"

void GOpenFieldHudSeam::Show() {
  if (GUIMgr* windows = GUIMgr::Get()) windows->ShowUI<GUIOpenFieldWindow>();
}

void GOpenFieldHudSeam::EndMode(eModeType) {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIOpenFieldWindow>(false);
}
