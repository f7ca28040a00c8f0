#pragma once
// Darkens the world by fading the global shader value "_AdumbrateWorld" (the
// alpha of its colour; 1 shows the world normally). A new start or end during a
// fade fades on from the colour reached; an end reuses the last start's fade time.

#include "engine/Math.h"

class GBlackModeCtrl {
 public:
  static constexpr const char* kShaderValue = "_AdumbrateWorld";

  bool m_IsStart = false;
  bool m_IsFade = false;
  engine::Color m_CurrentColor = engine::Color::white();
  engine::Color m_ColorFrome;
  engine::Color m_ColorTo;
  float m_CurrentTime = 0;
  float m_FadeTime = 0.2f;

  void Init() { Clear(); }
  void Clear();
  // Clear, and the world shown normally at once (the colour reached is kept).
  void Reset();
  void Start(float fadeTime, const engine::Color& color);
  void End();
  bool IsStart() const { return m_IsStart; }
  void Update();
};
