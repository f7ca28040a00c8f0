/*
 * Checks the chat window every frame but switches the input only when its state differs; without
 * an interface manager the input is shown.
 */
#include "ui/social/chat/GChatInputBlocker.h"

#include "engine/GameObject.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/chat/GUIWindowChatWindow.h"

void GChatInputBlocker::LateUpdate() {
  engine::GameObject* input = Input.Get();
  if (!input) return;
  GUIWindowChatWindow* chat = GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUIWindowChatWindow>() : nullptr;
  const bool show = !chat || !chat->IsVisible();
  if (input->activeSelf() != show) input->SetActive(show);
}
