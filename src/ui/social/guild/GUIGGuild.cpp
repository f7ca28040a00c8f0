/*
 * Picks the start page from the player's GuildId, with missing player data counting as no guild,
 * and passes everything else to the controller; without a controller the calls do nothing and
 * OnBack returns true.
 */
#include "ui/social/guild/GUIGGuild.h"

#include "net/protocol/GPlayerData.h"
#include "world/avatar/GAvatar.h"

void GUIGGuild::Begin() {
  const GPlayerData* me = GAvatar::FindPlayerData();
  BeginByMenu(me && me->GuildId != 0 ? GUIGGuildMenuController::GuildMenu::Guild_Info
                                     : GUIGGuildMenuController::GuildMenu::NoGuild_Find);
}

void GUIGGuild::BeginByMenu(GUIGGuildMenuController::GuildMenu menu) {
  if (GUIGGuildMenuController* c = Controller.Get()) c->Begin(menu);
}

void GUIGGuild::ResetWindow() {
  if (GUIGGuildMenuController* c = Controller.Get()) c->ResetWindow();
}

bool GUIGGuild::OnBack() {
  GUIGGuildMenuController* c = Controller.Get();
  return c ? c->OnBack() : true;
}
