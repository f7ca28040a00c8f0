#pragma once
// The lighting of a scene: character lighting, lightmap, light-probe and
// effect light values, fog, weather and lightning, pushed into global shader
// values and keywords when the scene-setting manager makes it current (and
// when it is enabled, unless it is a cut scene's). While it rains with
// lightning curves it flashes lightning every frame by modulating those
// values. It also resolves the scene's character lighting (read by the
// cameras) and publishes the material, glow and effect variations.
//
// The globals always hold the values of the environment applied last; the
// class-level values (circle-shadow yaw, the variation switch) outlive scenes
// until the next environment is applied. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class GCharacterEnvData;
class GLightningCurveData;

#define G_WEATHER_MODE_VALUES(X) \
  X(Sunny, 0) \
  X(Rain, 1) \
  X(Snow, 2)
G_ENUM(WeatherMode, int32_t, G_WEATHER_MODE_VALUES)

class GEnvironmentSetting : public engine::Behaviour {
 public:
  bool isCutScene = false;
  engine::Ref<GCharacterEnvData> gCharacterEnvData;
  int32_t CharacterEnvironmentSetID = 0;
  engine::Color CharacterAmbientColor{0.5f, 0.5f, 0.5f, 1};
  float CharacterBrightness = 0.5f;
  float CharacterBrightnessLOD2 = 0.5f;
  float CharacterBrightnessLOD3 = 0.5f;
  engine::Color CharacterLightColor{0.5f, 0.5f, 0.5f, 1};
  float CharacterLightIntensity = 1;
  float CharacterLightIntensityLOD2 = 1;
  float CharacterLightIntensityLOD3 = 1;
  engine::Vector3 CharacterLightDirection;
  float GShadowTransparency = 0.2f;
  float GShadowDirection = 45;
  engine::Color GShadowColor{0.5f, 0.5f, 0.5f, 1};
  float FXLightPower = 10;
  engine::Color FLColor = engine::Color::white();
  float FLDistance = 8;
  float FLBrightness = 2;
  float FLSoftness = 2;
  float FLMaxBright = 50;
  engine::Color LMColor = engine::Color::white();
  engine::Color LMWaterColor = engine::Color::white();
  float LMPower = 1;
  engine::Color LProbeColor = engine::Color::white();
  float LProbePower = 1;
  float LProbeHighLimit = 10;
  float LProbeOffset = 1;
  int32_t MaterialVariationID = -1;
  int32_t EffectVariationID = -1;
  engine::Color GlowColor = engine::Color::white();
  bool UseFog = true;
  float FogMinDistance = 15;
  float FogMaxDistance = 35;
  engine::Color FogColor = engine::Color::white();
  WeatherMode weatherMode = WeatherMode::Sunny;
  float RainPower = 0.3f;
  float RainBright = 1;
  engine::Ref<GLightningCurveData> gLightningCurveData;
  engine::Color gLightningColor{0, 0, 1, 1};
  float gLightningIntensity = 1;
  float gLightningDuration = 0.5f;
  float gLightningIntervalMin = 2;
  float gLightningIntervalMax = 10;
  // Run-time lightning: scene time of the next flash, time into the flash,
  // the chosen curve, the current strength.
  float randomInterval = 0;
  float currentTime = 0;
  int32_t randomIndex = 0;
  float lightningVal = 0;
  // The resolved character lighting (SetInfo), read by the cameras.
  engine::Color GCharacterAmbientColor{0, 0, 0, 0};
  float GCharacterBrightness = 0;
  float GCharacterBrightnessLOD2 = 0;
  float GCharacterBrightnessLOD3 = 0;
  engine::Color GCharacterLightColor{0, 0, 0, 0};
  float GCharacterLightIntensity = 0;
  float GCharacterLightIntensityLOD2 = 0;
  float GCharacterLightIntensityLOD3 = 0;
  engine::Vector3 GCharacterLightDirection;
  int32_t c = 0;
  BOOST_DESCRIBE_CLASS(GEnvironmentSetting, (),
                       (isCutScene, gCharacterEnvData, CharacterEnvironmentSetID, CharacterAmbientColor,
                        CharacterBrightness, CharacterBrightnessLOD2, CharacterBrightnessLOD3, CharacterLightColor,
                        CharacterLightIntensity, CharacterLightIntensityLOD2, CharacterLightIntensityLOD3,
                        CharacterLightDirection, GShadowTransparency, GShadowDirection, GShadowColor, FXLightPower,
                        FLColor, FLDistance, FLBrightness, FLSoftness, FLMaxBright, LMColor, LMWaterColor, LMPower,
                        LProbeColor, LProbePower, LProbeHighLimit, LProbeOffset, MaterialVariationID,
                        EffectVariationID, GlowColor, UseFog, FogMinDistance, FogMaxDistance, FogColor, weatherMode,
                        RainPower, RainBright, gLightningCurveData, gLightningColor, gLightningIntensity,
                        gLightningDuration, gLightningIntervalMin, gLightningIntervalMax, c), (), ())

  static inline float staticCircleShadowDirection = 45;
  // True from an environment's SetInfo until that environment's next frame.
  static inline bool particleVariationSwitching = false;

  void SetInfo();
  void SetVariation();
  void setCharacterEnvPram();
  static float GetCircleShadowDirection() { return staticCircleShadowDirection; }

  void OnEnable() override;
  void Update() override;

 private:
  bool LightningOwnsTheLight() const;
  void UpdateLightning();
};
