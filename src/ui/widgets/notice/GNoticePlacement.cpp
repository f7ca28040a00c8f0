/*
 * Shows the lobby placement on Begin and again on every resume, each time with a fresh completion
 * callback.
 */
#include "ui/widgets/notice/GNoticePlacement.h"

#include "account/GTapjoyMgr.h"

void GNoticePlacement::Begin() {
  GTapjoyMgr::Get()->ShowEnterLobby(CompleteLater());
}

void GNoticePlacement::OnEnable() {
  GTapjoyMgr::Get()->ShowEnterLobby(CompleteLater());
}

void GNoticePlacement::OnDisable() { GTapjoyMgr::Get()->DismissContent(); }
