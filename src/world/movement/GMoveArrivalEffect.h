#pragma once
// The destination marker of a click move: a short start effect and a looping
// ring on the tapped point, the ring removed once the avatar comes within 0.8
// of the point or a stop is applied. A new tap replaces both effects; at most
// one ring exists. Owned by the avatar.

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

class GAvatar;
class GEffect;

class GMoveArrivalEffect {
 public:
  static constexpr const char* kStartEffect = "EF_Battle_Touch_GR_Start";
  static constexpr const char* kLoopEffect = "EF_Battle_Touch_GR_Loop";

  void Init(GAvatar* owner);
  void Move(const engine::Vector3& pos);
  void EffectStartTest(const engine::Vector3& pos);
  void Update();
  void Stop() { DisableEffect(); }
  void DisableEffect();

  bool IsMove() const { return m_Move; }
  GEffect* GetLoopEffect() const { return m_LoopEffect.Get(); }
  GEffect* GetStartEffect() const { return m_StartEffect.Get(); }

 private:
  GAvatar* m_Owner = nullptr;
  engine::Vector3 m_StopPosition;
  float m_DestLength = 0;
  bool m_Move = false;
  std::string m_StartEffectPath;
  std::string m_LoopEffectPath;
  engine::Ref<GEffect> m_StartEffect;
  engine::Ref<GEffect> m_LoopEffect;
};
