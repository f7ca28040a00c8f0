/*
 * Passes balloon requests on to the window that ModeStart stored; while that reference is empty,
 * Show answers null and EndBalloon does nothing, as it also does for a null balloon.
 */
#include "ui/social/chat/GChatBalloonMgr.h"

#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIChatBalloon.h"
#include "ui/hud/GUIWindowChatBalloon.h"

void GChatBalloonMgr::ModeStart() {
  if (!GUIMgr::IsSafe()) return;
  m_Balloon.Reset(GUIMgr::Get()->ShowUI<GUIWindowChatBalloon>());
}

GUIChatBalloon* GChatBalloonMgr::Show() {
  GUIWindowChatBalloon* window = m_Balloon.Get();
  return window ? window->CreateChatBalloon() : nullptr;
}

void GChatBalloonMgr::EndBalloon(GUIChatBalloon* obj) {
  GUIWindowChatBalloon* window = m_Balloon.Get();
  if (window && obj) window->DisposeChatBalloon(obj->gameObject());
}
