#pragma once
// A character lit for the lobby.

#include "presentation/shader/GShaderProperty_Keyword.h"

class GShaderProperty_LobbyCharacter : public GShaderProperty_Keyword {
 protected:
  const char* Keyword() const override { return "LOBBY_ON"; }
};
