#pragma once
// The base of the modes that show the game world (the tutorial field, character
// selection, the intro movie, server selection, the open field and the combat
// fields): it clears the field sectors and the old mode's interface, tells the
// camera and the tutorial of mode changes, and does the standard pre-loads from
// the current field's master data (phase and quest graphs, environment).

#include <functional>
#include <memory>

#include "core/GTask_Base.h"
#include "startup/modes/GModeBase.h"

class GModeGameBase : public GModeBase {
 public:
  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void OnModeStart() override;

  void PreLoadUI() override;
  void PreLoadFSM() override;
  void PreLoadNpc() override;
  void PreLoadOpenFieldNpcGroup() override;
  void PreLoadCinema() override;
  void PreLoadEnv() override;
  void InitCutScene() override;

 protected:
  // A task of the mode's loading group that calls `f` and ends a frame later.
  static std::shared_ptr<GTask_Base> FunctionTask(std::function<void()> f);
  // The battle fields' end: the sound manager's object pool, the effects, the
  // NPC and monster pools, the target selection and the stage phase frames.
  static void ReleaseBattleFieldPools();
};
