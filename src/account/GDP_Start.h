#pragma once
// A component that starts the SDK commands itself when it starts: Init, then
// PushInit and EnterHub. No code makes it; a scene may carry it (the launcher
// initialises the controller otherwise, and EnterHub waits for the login touch).

#include "engine/Component.h"

class GDP_Start : public engine::Behaviour {
 public:
  void Start() override;
};
