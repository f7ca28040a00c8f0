/*
 * Maps a channel type to its button and switches the buttons' looks. SetCategory and SetNew both
 * go through ButtonOf, so a type without a button and an unset reference are skipped alike. The
 * party and guild setters each switch a button and its cover in opposite directions.
 */
#include "ui/social/chat/GChat_ButtonGroup.h"

#include "engine/GameObject.h"
#include "masterdata/types/Type_Chat.h"
#include "ui/social/chat/GChat_TypeButtonEvent.h"

GChat_TypeButtonEvent* GChat_ButtonGroup::ButtonOf(Type_Chat type) const {
  switch (type) {
    case Type_Chat::Normal: return Local.Get();
    case Type_Chat::Whisper: return Whisper.Get();
    case Type_Chat::Party: return Party.Get();
    case Type_Chat::Guild: return Guild.Get();
    case Type_Chat::Battle: return Battle.Get();
    case Type_Chat::System: return System.Get();
    default: return nullptr;
  }
}

void GChat_ButtonGroup::ResetAllBtn() {
  for (const auto* button : {&Local, &Whisper, &Party, &Guild, &Battle, &System})
    if (GChat_TypeButtonEvent* b = button->Get()) b->SetShow(false);
}

// Lighting a button also clears its new mark, because SetShow(true) ends in MarkOff. The reset
// before it leaves the marks of the other channels standing, as SetShow(false) does not touch
// them.
void GChat_ButtonGroup::SetCategory(Type_Chat type) {
  ResetAllBtn();
  if (GChat_TypeButtonEvent* b = ButtonOf(type)) b->SetShow(true);
}

void GChat_ButtonGroup::SetNew(Type_Chat type, bool isShow) {
  if (GChat_TypeButtonEvent* b = ButtonOf(type)) b->SetMark(isShow);
}

// A channel the player belongs to no group of gives its button's place to
// the cover, which says so when touched.
void GChat_ButtonGroup::SetInParty(bool isInParty) {
  if (engine::GameObject* off = PartyOff.Get()) off->SetActive(!isInParty);
  if (GChat_TypeButtonEvent* button = Party.Get()) button->gameObject()->SetActive(isInParty);
}

void GChat_ButtonGroup::SetInGuild(bool isInGuild) {
  if (engine::GameObject* off = GuildOff.Get()) off->SetActive(!isInGuild);
  if (GChat_TypeButtonEvent* button = Guild.Get()) button->gameObject()->SetActive(isInGuild);
}
