/*
 * Pushes one environment's values into the global shader state. SetInfo first resolves the
 * character lighting into the GCharacter fields, from a shared data set or from the component's
 * own values, then publishes the variations, fog, light values and weather. Update ends the
 * variation switch and, in rain with lightning curves, writes some of the light values again with
 * the flash added. SetInfo has to come before that, since the flash is added to the colours and
 * intensities it resolved.
 */
#include "presentation/rendering/GEnvironmentSetting.h"

#include <string>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "presentation/effects/GLightningCurveData.h"
#include "presentation/effects/GParticleVariation.h"
#include "presentation/rendering/GGlobalShader.h"
#include "presentation/rendering/GMapVariation.h"
#include "world/objects/GCharacterEnvData.h"

G_ENUM_TABLE(WeatherMode, G_WEATHER_MODE_VALUES)

namespace {
using G = GGlobalShader;

void Keywords(bool sunny, bool rain, bool snow) {
  // All three keywords are written on each call, so the keyword of the previous weather cannot
  // stay on beside the new one.
  sunny ? G::EnableKeyword("_WEATHER_SUNNY") : G::DisableKeyword("_WEATHER_SUNNY");
  rain ? G::EnableKeyword("_WEATHER_RAIN") : G::DisableKeyword("_WEATHER_RAIN");
  snow ? G::EnableKeyword("_WEATHER_SNOW") : G::DisableKeyword("_WEATHER_SNOW");
}
}  // namespace

void GEnvironmentSetting::OnEnable() {
  G::SetGlobalFloat("_AdumbrateWorld", 1);
  if (!isCutScene) SetInfo();
  // No effect point lights until their manager sets them again.
  G::SetGlobalInt("GLightCount", 0);
}

// The fallback source of SetInfo: the component's own values are copied so that the code after it
// reads the GCharacter fields whichever source was used.
void GEnvironmentSetting::setCharacterEnvPram() {
  GCharacterAmbientColor = CharacterAmbientColor;
  GCharacterBrightness = CharacterBrightness;
  GCharacterBrightnessLOD2 = CharacterBrightnessLOD2;
  GCharacterBrightnessLOD3 = CharacterBrightnessLOD3;
  GCharacterLightColor = CharacterLightColor;
  GCharacterLightIntensity = CharacterLightIntensity;
  GCharacterLightIntensityLOD2 = CharacterLightIntensityLOD2;
  GCharacterLightIntensityLOD3 = CharacterLightIntensityLOD3;
  GCharacterLightDirection = CharacterLightDirection;
}

void GEnvironmentSetting::SetVariation() {
  // GMapVariation::Start reads this ID and the glow colour; an ID of -1 leaves a piece with its
  // own material.
  GMapVariation::MaterialSetID = MaterialVariationID;
  GMapVariation::EnvGlowColor = GlowColor;
  GParticleVariation::ThemeID = EffectVariationID;
}

bool GEnvironmentSetting::LightningOwnsTheLight() const {
  return weatherMode == WeatherMode::Rain && gLightningCurveData;
}

void GEnvironmentSetting::SetInfo() {
  particleVariationSwitching = true;
  staticCircleShadowDirection = GShadowDirection;

  const GCharacterEnvData* data = gCharacterEnvData.Get();
  // With three entries, IDs 0 to 2 use the data set, while -1, 3 or a missing data set falls back
  // to the component's own values.
  if (data && CharacterEnvironmentSetID >= 0 &&
      static_cast<size_t>(CharacterEnvironmentSetID) < data->characterEnvDatas.size()) {
    const CharacterEnvironmentData& e = data->characterEnvDatas[static_cast<size_t>(CharacterEnvironmentSetID)];
    GCharacterAmbientColor = e.CharacterAmbientColor;
    GCharacterBrightness = e.CharacterBrightness;
    GCharacterBrightnessLOD2 = e.CharacterBrightnessLOD2;
    GCharacterBrightnessLOD3 = e.CharacterBrightnessLOD3;
    GCharacterLightColor = e.CharacterLightColor;
    GCharacterLightIntensity = e.CharacterLightIntensity;
    GCharacterLightIntensityLOD2 = e.CharacterLightIntensityLOD2;
    GCharacterLightIntensityLOD3 = e.CharacterLightIntensityLOD3;
    // The direction belongs to the data set and not to the entry: ID 0 takes the lobby's, and the
    // other valid IDs share one.
    GCharacterLightDirection = CharacterEnvironmentSetID == 0 ? data->LobbyLightDirection : data->CharacterLightDirection;
  } else {
    setCharacterEnvPram();
  }

  SetVariation();

  // Fog has one keyword for on and another for off, so each branch sets one and clears the other;
  // otherwise both could be on after a change of environment.
  if (UseFog) {
    G::EnableKeyword("KAVRA_FOG_ON");
    G::DisableKeyword("KAVRA_FOG_OFF");
  } else {
    G::EnableKeyword("KAVRA_FOG_OFF");
    G::DisableKeyword("KAVRA_FOG_ON");
  }

  G::SetGlobalFloat("GShadowTransparency", GShadowTransparency);
  G::SetGlobalFloat("_FLDistance", FLDistance);
  G::SetGlobalFloat("_FLBrightness", FLBrightness);
  G::SetGlobalFloat("_FLSoftness", FLSoftness);

  // In rain with curve data these globals are skipped, because UpdateLightning writes the same
  // ones with the flash added.
  if (!LightningOwnsTheLight()) {
    G::SetGlobalColor("_LMColor", LMColor);
    G::SetGlobalColor("GDirectionalColor", GCharacterLightColor);
    G::SetGlobalFloat("GDirectionalIntensity", GCharacterLightIntensity);
    G::SetGlobalFloat("GDirectionalIntensity_LOD2", GCharacterLightIntensityLOD2);
    G::SetGlobalFloat("GDirectionalIntensity_LOD3", GCharacterLightIntensityLOD3);
  }

  G::SetGlobalFloat("_FxLightPower", FXLightPower);
  G::SetGlobalFloat("_FLMaxBright", FLMaxBright);
  G::SetGlobalColor("_FLColor", FLColor);
  G::SetGlobalFloat("_LMPower", LMPower);
  G::SetGlobalColor("_LProbeColor", LProbeColor);
  G::SetGlobalFloat("_LProbePower", LProbePower);
  G::SetGlobalFloat("_LProbeHighLimit", LProbeHighLimit);
  G::SetGlobalFloat("_LProbeOffset", LProbeOffset);
  G::SetGlobalColor("GAmbientColor", GCharacterAmbientColor);
  G::SetGlobalFloat("GAmbientBrightness", GCharacterBrightness);
  G::SetGlobalFloat("GAmbientBrightness_LOD2", GCharacterBrightnessLOD2);
  G::SetGlobalFloat("GAmbientBrightness_LOD3", GCharacterBrightnessLOD3);
  G::SetGlobalColor("_WaterColor", LMWaterColor);
  G::SetGlobalFloat("_GFogMinDist", FogMinDistance);
  G::SetGlobalFloat("_GFogMaxDist", FogMaxDistance);
  G::SetGlobalColor("_GFogColor", FogColor);

  // One device family draws only the sunny variant.
  const bool sunnyOnly = engine::SystemInfo::operatingSystem().find("5.1.1") != std::string::npos;
  switch (weatherMode) {
    case WeatherMode::Sunny: Keywords(true, false, false); break;
    case WeatherMode::Rain:
      if (sunnyOnly) break;
      Keywords(false, true, false);
      G::SetGlobalFloat("_RainPower", RainPower);
      G::SetGlobalFloat("_RainBright", RainBright);
      break;
    case WeatherMode::Snow:
      if (sunnyOnly) break;
      Keywords(false, false, true);
      break;
  }
}

void GEnvironmentSetting::Update() {
  particleVariationSwitching = false;
  UpdateLightning();
}

void GEnvironmentSetting::UpdateLightning() {
  const GLightningCurveData* curves = gLightningCurveData.Get();
  // The empty check also guards the index below, which would have no curve to point at.
  if (weatherMode != WeatherMode::Rain || !curves || curves->LightningData.empty()) return;
  currentTime += engine::Time::deltaTime();
  const float sceneTime = engine::Time::timeSinceLevelLoad();
  // randomInterval starts at 0, so the first call already begins a flash. At scene time 12 a draw
  // of 5 puts the next one at 17.
  if (sceneTime >= randomInterval) {
    randomInterval = sceneTime + engine::Random::Range(gLightningIntervalMin, gLightningIntervalMax);
    // The upper bound is the list's size, so this relies on the integer Range leaving its upper
    // bound out.
    randomIndex = engine::Random::Range(0, static_cast<int>(curves->LightningData.size()));
    // Reset after this frame's time was added, so a new flash begins at the very start of its
    // curve.
    currentTime = 0;
  }
  // With a duration of 0.5, a time of 0.25 reads the curve at 0.5. Past the duration the argument
  // exceeds 1, so the strength between flashes is what the curve gives there.
  lightningVal = curves->LightningData[static_cast<size_t>(randomIndex)].Evaluate(currentTime / gLightningDuration) *
                 gLightningIntensity;
  const engine::Color flash = gLightningColor * lightningVal;
  // The sums start from the base fields and not from the last global, so flashes do not pile up.
  // At a strength of 0.5 an intensity of 2 becomes 3, and at 0 it is 2 again.
  G::SetGlobalColor("_LMColor", LMColor + flash * 0.1f);
  G::SetGlobalColor("GDirectionalColor", GCharacterLightColor + flash);
  G::SetGlobalFloat("GDirectionalIntensity", GCharacterLightIntensity + GCharacterLightIntensity * lightningVal);
  G::SetGlobalFloat("GDirectionalIntensity_LOD2", GCharacterLightIntensityLOD2 + GCharacterLightIntensityLOD2 * lightningVal);
  G::SetGlobalFloat("GDirectionalIntensity_LOD3", GCharacterLightIntensityLOD3 + GCharacterLightIntensityLOD3 * lightningVal);
  G::SetGlobalColor("_LobbyLightningColor", flash);
  G::SetGlobalFloat("_LobbyLightningIntensity", GCharacterLightIntensity * lightningVal);
}
