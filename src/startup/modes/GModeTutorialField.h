#pragma once
// The scripted first battle, fought against the simulated server inside the
// client on the fixed tutorial field. On begin it logs the battle tutorial as
// played at once (on the real connection, before the simulated server is
// switched on), switches the simulated server on and loads the tutorial field
// with the step graph "BattleTutorial", its NPCs, cards and cinema scenes. It
// sends no LOAD_FIELD_OK and waits for no character: the simulation makes it.
// On end it removes the simulated server, the step graph and every world
// object, the avatar included, and sends the tutorial-complete milestones (on
// every exit). The graph's last step asks for the character list, whose answer
// leaves the mode.

#include <any>
#include <cstdint>

#include "startup/modes/GModeGameBase.h"

class GModeTutorialField : public GModeGameBase {
 public:
  static constexpr const char* kGroupName = "GModeTutorialField.OnBegin";
  static constexpr const char* kFrameName = "BattleTutorial";

  int32_t m_TutorialFieldId = 120001;

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void PreLoadUI() override;
  void PreLoadFSM() override;
  void PreLoadNpc() override;
  void PreLoadCard() override;
  void PreLoadCinema() override;
  void OnStartCameraAnimation() override;
  void OnEndCameraAnimation() override;
  // Cards aim and units fight here as on a combat field.
  bool IsCombatField() const override { return true; }

  void OnTaskComplete();
};
