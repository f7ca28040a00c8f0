#pragma once
// The attribute-change NPC's panel: NPC 1's states; its button only tells, in
// the fifth and sixth states, that the shop is not open yet.

#include "ui/hud/GUIStateMessenger.h"

class GUIAttributeChangeNpc : public GUIStateMessenger {
 public:
  void onInitialize() override;
  void On_Click() override;
};
