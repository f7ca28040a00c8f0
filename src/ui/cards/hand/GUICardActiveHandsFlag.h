#pragma once
// The reasons that keep the battle hand lowered. Every add or remove calls the
// hand manager back: any reason set lowers the hand (OnSignalOut), none raises
// it (OnSignalIn). Clear empties the set without calling back.

#include <cstdint>

class GUICardActiveHandsFlag {
 public:
  enum class eCardActiveHands : int32_t {
    None = 0,
    Reaction = 1,
    Dead = 2,
    Signal = 4,
    BossResetPos = 8,
    CutScene = 16,
    CutSceneBoss = 32,
    CutSceneBossKill = 64,
    Dialog = 128,
    PlayerResetPos = 256,
    Teleport = 512,
    Casting = 1024,
  };

  void AddFlag(eCardActiveHands flag);
  void RemoveFlag(eCardActiveHands flag);
  void OnUpdateFlag();
  void Clear() { m_ActiveCardUseList = 0; }
  int32_t Bits() const { return m_ActiveCardUseList; }

 private:
  int32_t m_ActiveCardUseList = 0;
};
