#pragma once
// The six channel buttons of the chat window, one lit at a time, each with
// its "new" mark, and the overlays over the party and guild buttons shown
// while the player has no party or no guild.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class GChat_TypeButtonEvent;
enum class Type_Chat : int32_t;

class GChat_ButtonGroup : public engine::Behaviour {
 public:
  engine::Ref<GChat_TypeButtonEvent> Local;
  engine::Ref<GChat_TypeButtonEvent> Whisper;
  engine::Ref<GChat_TypeButtonEvent> Party;
  engine::Ref<GChat_TypeButtonEvent> Guild;
  engine::Ref<GChat_TypeButtonEvent> Battle;
  engine::Ref<GChat_TypeButtonEvent> System;
  engine::Ref<engine::GameObject> PartyOff;
  engine::Ref<engine::GameObject> GuildOff;
  BOOST_DESCRIBE_CLASS(GChat_ButtonGroup, (), (Local, Whisper, Party, Guild, Battle, System, PartyOff, GuildOff), (),
                       ())

  // Lights the channel's button alone (none for a type that is no channel).
  void SetCategory(Type_Chat type);
  void ResetAllBtn();
  void SetNew(Type_Chat type, bool isShow);
  void SetInParty(bool isInParty);
  void SetInGuild(bool isInGuild);
  // The channel's button, or null.
  GChat_TypeButtonEvent* ButtonOf(Type_Chat type) const;
};
