#pragma once
// The lobby mode: clears the previous world, loads the lobby scene
// "CharacterSelect" in place of every scene, pre-loads the in-game tutorial's
// step graph and opens the character-select window (or the character-creation
// window for an account without characters). While it shows, the game camera
// is off and the engine's level-of-detail bias is raised to m_LobbyLodBias; its
// end restores both.

#include "startup/modes/GModeGameBase.h"

class GModeCharacterSelect : public GModeGameBase {
 public:
  static constexpr const char* kGroupName = "GModeCharacterSelect.OnBegin";
  static constexpr const char* kInGameTutorial = "InGameTutorial";

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override {}

  void ClearData();
  void PreInGameTutorial();
  void OnTaskComplete();

  float m_OldLodBias = 1.0f;
  float m_LobbyLodBias = 10.0f;
};
