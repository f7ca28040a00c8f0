#pragma once
// The action menu for a picked player character: its details (PLAYER_DETAIL,
// whose answer opens the other-player information window) and a party
// invitation. The other actions of the menu do nothing.

#include "engine/Component.h"
#include "engine/Object.h"

class GCharacter;

class GUIPlayerSelect : public engine::Behaviour {
 public:
  void Init(GCharacter* owner) { m_Owner = owner; }
  void OnCharInfo();
  void OnParty();
  void OnStrength() {}
  void OnCancel() {}
  void OnAddFriend() {}
  void OnBattle() {}
  void OnWhisper() {}
  void OnSendBuff() {}

 private:
  // The picked character; the menu's owner keeps it alive while the menu shows.
  GCharacter* m_Owner = nullptr;
};
