/*
 * OnFoldSwitch and FoldIn only change the flag, then leave it to FoldOut to apply it to the
 * buttons.
 */
#include "ui/social/chat/GChatExtension_FoldOut.h"

#include "engine/GameObject.h"

void GChatExtension_FoldOut::OnFoldSwitch() {
  IsFoldOut = !IsFoldOut;
  FoldOut();
}

void GChatExtension_FoldOut::FoldIn() {
  IsFoldOut = false;
  FoldOut();
}

void GChatExtension_FoldOut::FoldOut() {
  if (engine::GameObject* buttons = ButtonsGroup.Get()) buttons->SetActive(IsFoldOut);
}
