#pragma once
// The game start after sign-in and the tutorial's end: once the publisher's
// notice has closed in the Login mode, LoginModeStart pre-loads the sound and
// global template pools and StartTutorial either asks for the character list
// (the battle tutorial done) or enters the tutorial field. EndTutorial rejoins
// a pending automatic reconnection or asks for the character list. At
// application quit it destroys every singleton in their destroy order.
//
// A component singleton for the run, made by the launcher (Init). Main thread only.

#include "core/GSingletoneByComponent.h"

class GModeStartMgr : public GSingletoneByComponent<GModeStartMgr> {
 public:
  void Init();
  void LoginModeStart();
  void StartTutorial();
  void EndTutorial();
  void OnApplicationQuit() override;
};
