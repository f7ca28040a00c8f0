#pragma once
// A camera shake: the offset jumps to a new corner `vibrato` times over the
// duration (x and y along the world axes, z along the line of sight), its
// amplitude falling linearly to zero; finished (zero) once the duration has
// passed. `randomness` is not used.

#include <array>
#include <cstdint>

#include "engine/Math.h"

class GShake {
 public:
  enum class eStyle : int32_t { None = 0, Horizontal = 1, Vertical = 2, Zigzag = 3, ZoomOnly = 4, Max = 5 };

  GShake(float duration, const engine::Vector3& strength, int vibrato, float randomness);

  void Update();
  const engine::Vector3& GetPos() const { return m_ShakePos; }
  bool IsFinish() const { return m_MoveStyle == eStyle::None; }

  float m_CurrentTime = 0;
  float m_DurationTime = 0;
  float m_VibratoTime = 0;
  float m_VibratoElapsedTime = 0;
  engine::Vector3 m_ShakePos;
  engine::Vector3 m_Strength;
  std::array<bool, 3> m_ArrayDirection{};  // flip x, flip y, flip z
  eStyle m_MoveStyle = eStyle::None;

 private:
  void NextDirection();
};

// The factory of shakes.
class GShakeEx {
 public:
  // `randomness` is dropped: every shake is made with none.
  static GShake Create(float duration, const engine::Vector3& strength, int vibrato, float /*randomness*/) {
    return GShake(duration, strength, vibrato, 0);
  }
};
