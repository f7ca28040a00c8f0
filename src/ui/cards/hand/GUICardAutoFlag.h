#pragma once
// The reasons that forbid automatic card use. It only stores them: IsFlag is
// true while no reason is set.

#include <cstdint>

class GUICardAutoFlag {
 public:
  enum class eDisableCards : int32_t {
    None = 0,
    Reaction = 1,
    Dead = 2,
    Signal = 4,
    Phase = 8,
    CutScene = 16,
    Casting = 32,
  };

  void AddFlag(eDisableCards flag) { m_DisableCards |= static_cast<int32_t>(flag); }
  void RemoveFlag(eDisableCards flag) { m_DisableCards &= ~static_cast<int32_t>(flag); }
  bool IsFlag() const { return m_DisableCards == 0; }
  void Clear() { m_DisableCards = 0; }
  int32_t Bits() const { return m_DisableCards; }

 private:
  int32_t m_DisableCards = 0;
};
