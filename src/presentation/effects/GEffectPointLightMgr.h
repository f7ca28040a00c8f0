#pragma once
// Up to four effect point lights near the local avatar, handed to the world's
// shaders as global values: slot i (0..3) of "GLightPosition_{i}" (position,
// 0), "GLightColor_{i}" (colour) and "GLightAtten_{i}" (lifetime, start time
// since the level load, 1 / range², intensity), and "GLightCount".
//
// Contract:
// - A light is taken only while an avatar exists, fewer than four are active,
//   its lifetime is not 0 and it is nearer than 20 units to the avatar; one that
//   is refused is not taken later when a slot frees.
// - Active lights fill the slots in the order they came; when one leaves, the
//   later ones move down a slot and carry their own start times along.
// - Values are sent when the set of lights changes; projectile positions every
//   frame. Slots above the count keep what they last held.
// - A scene object of its scene: a scene load destroys it, the next light makes
//   a fresh one. Main thread only.

#include <array>
#include <cstdint>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class GEffectPointLight;

class GEffectPointLightMgr : public GSingletoneByComponent<GEffectPointLightMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", false)
 public:
  struct GPointLight {
    int m_Index = 0;
    engine::Ref<GEffectPointLight> m_PointLight;
    engine::Vector3 m_Position;
    engine::Color m_LightColor;
    float m_LightAtten = 0;
    float m_Intensity = 0;
    float m_LifeTime = 0;
    bool m_TimeSet = false;
    bool m_Projectile = false;
    float m_StartTime = 0;  // time since the level load when it was first sent
    uint64_t m_Serial = 0;  // which record a lifetime routine ends
  };

  static constexpr float kMaxDistance = 20.0f;
  static constexpr float kProjectileLifeTime = 1000000.0f;

  std::vector<GPointLight> m_PointLight;
  int m_MaxPointLight = 4;
  std::array<engine::Color, 4> GLightColor{};
  std::array<engine::Vector4, 4> GLightPosition{};
  std::array<engine::Color, 4> GLightAtten{};

  void AddPointLight(GEffectPointLight* srcLight);
  void RemovePointLight(GEffectPointLight* srcLight);
  void UpdateShaderValue();
  void UpdateProjectile() {}

  void Update() override;

 private:
  engine::Routine EndAfterLifeTime(uint64_t serial, float lifeTime);
  uint64_t m_NextSerial = 1;
};
