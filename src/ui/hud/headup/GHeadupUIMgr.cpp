/*
 * Passes head-up requests on to one overlay window. Show loads the overlay when it does not exist
 * yet, while Hide only uses an existing one. Without the window manager the calls do nothing, and
 * Show returns null.
 */
#include "ui/hud/headup/GHeadupUIMgr.h"

#include "ui/framework/GUIMgr.h"
#include "ui/hud/headup/GUIWndHeadup.h"

void GHeadupUIMgr::PreLoadUI() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWndHeadup>();
}

engine::GameObject* GHeadupUIMgr::Show(Type_HeadupUI type, int32_t subType) {
  if (!GUIMgr::IsSafe()) return nullptr;
  GUIMgr* windows = GUIMgr::Get();
  GUIWndHeadup* overlay = windows->GetUI<GUIWndHeadup>();
  if (!overlay) overlay = windows->LoadUI<GUIWndHeadup>();
  return overlay ? overlay->CreateHeadupUI(type, subType) : nullptr;
}

void GHeadupUIMgr::Hide(engine::GameObject* obj) {
  if (!GUIMgr::IsSafe()) return;
  if (GUIWndHeadup* overlay = GUIMgr::Get()->GetUI<GUIWndHeadup>()) overlay->Hide(obj);
}
