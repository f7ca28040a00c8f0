#pragma once
// The model component of a character (player, monster, NPC): what the
// character-model pool and the resource proxy hold. It adds to the neutral
// model the character test and the hooks the pool calls.

#include "world/objects/GObjectRes.h"

class GCharacterRes : public GObjectRes {
 public:
  bool IsCharacterRes() const override { return true; }
};
