#pragma once
// The local player's character: one per run, reached through Get (made on
// first use, kept across scene loads). It is not pooled: the object registry
// creates it with Create on every creation and gives it only OnFreeItem when
// it is removed.

#include "core/GSingletoneByComponent.h"
#include "world/players/GPlayer.h"

class GAvatar : public GSingletoneByPlayer<GAvatar, GPlayer> {
 public:
  bool IsAvatar() const override { return true; }
  // The avatar exists and holds its data model (it never makes the avatar).
  static bool IsCreated() { return IsSafe(); }
};
