// The environment settings: the values and keywords pushed to the globals,
// the character lighting resolved from shared data or the component's own,
// the weather, the lightning flashes, the variation switch and the map
// pieces' and effects' variations, and the lobby's point light.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "presentation/effects/GLightningCurveData.h"
#include "presentation/effects/GParticleVariation.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "presentation/rendering/GMapVariation.h"
#include "presentation/rendering/KavraPointLight_Lobby.h"
#include "startup/GSceneSettingMgr.h"
#include "support/EngineTest.h"
#include "world/objects/GCharacterEnvData.h"

namespace {

using engine::Color;
using engine::Shader;

// Fills in the fields of environment, variation and lobby light components, triggers them, and
// reads the result back from the shader globals, keywords and static members. An environment is
// triggered either by activating its object or by calling SetInfo directly, and several tests
// depend on the difference. The globals belong to no single environment, so a test that builds two
// of them sees whatever the last applied one wrote. Work that happens per frame, such as
// lightning, the variation switch and the lobby curve, is driven with Step, whose arguments are a
// frame count and the seconds per frame.
class EnvironmentTest : public testsupport::EngineTest {
 protected:
  // An environment on an inactive object (so enabling it is the test's move).
  GEnvironmentSetting* MakeEnvironment() {
    auto* go = engine::GameObject::Create("Environment");
    // Deactivated before the component is added. On an active object the component would apply
    // itself with its default fields, before the test had set any.
    go->SetActive(false);
    return go->AddComponent<GEnvironmentSetting>();
  }
  // The curve data is a component, so it needs an object of its own to live on. An empty list is a
  // valid argument and stands for lightning without any curve.
  GLightningCurveData* Curves(std::vector<engine::AnimationCurve> curves) {
    auto* data = engine::GameObject::Create("Lightning")->AddComponent<GLightningCurveData>();
    data->LightningData = std::move(curves);
    return data;
  }
};

// Covers both triggers: the first half applies by activation, the second changes a live
// environment and applies it again with SetInfo.
TEST_F(EnvironmentTest, ApplyingPushesTheValuesToTheGlobals) {
  GEnvironmentSetting* env = MakeEnvironment();
  env->FLDistance = 9;
  env->LMColor = Color(0.25f, 0.5f, 0.75f, 1);
  env->CharacterLightColor = Color(1, 0.5f, 0, 1);
  env->CharacterLightIntensityLOD2 = 0.75f;
  env->CharacterAmbientColor = Color(0.1f, 0.2f, 0.3f, 1);
  env->CharacterBrightnessLOD3 = 0.25f;
  env->LMWaterColor = Color(0, 0, 1, 1);
  env->FogMaxDistance = 40;
  env->LProbeOffset = 3;
  env->GShadowDirection = 120;
  env->gameObject()->SetActive(true);  // enabling applies it

  struct FloatCase {
    const char* name;
    float value;
  };
  // Fields set above are checked next to ones left alone, such as _FLBrightness at 2 or
  // _GFogMinDist at 15, so the table also pins what an untouched component pushes. The LOD
  // variants are separate values: GDirectionalIntensity stays 1 while GDirectionalIntensity_LOD2
  // is 0.75.
  for (const FloatCase& c : std::vector<FloatCase>{{"_AdumbrateWorld", 1},
                                                    {"GShadowTransparency", 0.2f},
                                                    {"_FLDistance", 9},
                                                    {"_FLBrightness", 2},
                                                    {"_FLSoftness", 2},
                                                    {"GDirectionalIntensity", 1},
                                                    {"GDirectionalIntensity_LOD2", 0.75f},
                                                    {"_FxLightPower", 10},
                                                    {"_FLMaxBright", 50},
                                                    {"_LMPower", 1},
                                                    {"_LProbeHighLimit", 10},
                                                    {"_LProbeOffset", 3},
                                                    {"GAmbientBrightness", 0.5f},
                                                    {"GAmbientBrightness_LOD3", 0.25f},
                                                    {"_GFogMinDist", 15},
                                                    {"_GFogMaxDist", 40}})
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(c.name), c.value) << c.name;
  EXPECT_EQ(Shader::GetGlobalColor("_LMColor"), Color(0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(Shader::GetGlobalColor("GDirectionalColor"), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(Shader::GetGlobalColor("GAmbientColor"), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(Shader::GetGlobalColor("_WaterColor"), Color(0, 0, 1, 1));
  EXPECT_EQ(Shader::GetGlobalInt("GLightCount"), 0);
  // The two fog keywords form a pair: applying must enable one and disable the other. UseFog was
  // not touched, so fog is on by default.
  EXPECT_TRUE(Shader::IsKeywordEnabled("KAVRA_FOG_ON"));
  EXPECT_FALSE(Shader::IsKeywordEnabled("KAVRA_FOG_OFF"));
  EXPECT_TRUE(Shader::IsKeywordEnabled("_WEATHER_SUNNY"));
  // The shadow yaw is read through a static getter, so a reader needs no pointer to the
  // environment that set it.
  EXPECT_FLOAT_EQ(GEnvironmentSetting::GetCircleShadowDirection(), 120);

  env->UseFog = false;
  env->weatherMode = WeatherMode::Snow;
  // Applying again has to clear the keywords of the previous state as well as set the new ones.
  // Otherwise sunny and snow, or both fog keywords, would be enabled together.
  env->SetInfo();
  EXPECT_TRUE(Shader::IsKeywordEnabled("KAVRA_FOG_OFF"));
  EXPECT_FALSE(Shader::IsKeywordEnabled("KAVRA_FOG_ON"));
  EXPECT_FALSE(Shader::IsKeywordEnabled("_WEATHER_SUNNY"));
  EXPECT_TRUE(Shader::IsKeywordEnabled("_WEATHER_SNOW"));
}

// The set id works as an index into characterEnvDatas. An index inside the list takes the shared
// intensity and a shared direction; an index outside it falls back to the component's own fields.
TEST_F(EnvironmentTest, CharacterLightingComesFromTheSharedDataBySetIdOrFromTheComponent) {
  auto* data = engine::GameObject::Create("CharacterEnv")->AddComponent<GCharacterEnvData>();
  // Id 0 takes the lobby direction and id 1 the character direction. The two vectors differ from
  // each other and from the component's, so each result shows its source.
  data->LobbyLightDirection = {0, -1, 0};
  data->CharacterLightDirection = {1, 0, 0};
  data->characterEnvDatas.resize(2);
  data->characterEnvDatas[0].CharacterLightIntensity = 2;
  data->characterEnvDatas[1].CharacterLightIntensity = 3;
  struct Case {
    int setId;
    float intensity;
    engine::Vector3 direction;
  };
  // With two entries, ids 0 and 1 are in range and give intensities 2 and 3. Id 2 is the first
  // index past the end and -1 lies before the start; both give the component's untouched intensity
  // of 1 and its direction (0, 0, 1).
  for (const Case& c : std::vector<Case>{{0, 2, {0, -1, 0}}, {1, 3, {1, 0, 0}}, {2, 1, {0, 0, 1}}, {-1, 1, {0, 0, 1}}}) {
    GEnvironmentSetting* env = MakeEnvironment();
    env->gCharacterEnvData = data;
    env->CharacterEnvironmentSetID = c.setId;
    env->CharacterLightDirection = {0, 0, 1};
    // The object stays inactive here: SetInfo resolves and pushes the values without the component
    // being enabled.
    env->SetInfo();
    EXPECT_FLOAT_EQ(env->GCharacterLightIntensity, c.intensity) << c.setId;
    EXPECT_EQ(env->GCharacterLightDirection, c.direction) << c.setId;
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("GDirectionalIntensity"), c.intensity) << c.setId;
  }
}

TEST_F(EnvironmentTest, RainWithLightningLeavesTheLightToTheFlashes) {
  // Puts a known grey into _LMColor first. If the rain environment wrote its own light, the grey
  // would turn red.
  GEnvironmentSetting* sunny = MakeEnvironment();
  sunny->LMColor = Color(0.5f, 0.5f, 0.5f, 1);
  sunny->SetInfo();
  GEnvironmentSetting* rain = MakeEnvironment();
  rain->weatherMode = WeatherMode::Rain;
  rain->LMColor = Color(1, 0, 0, 1);
  rain->RainPower = 0.7f;
  rain->gLightningCurveData = Curves({});  // no curves: nothing writes the light at all
  rain->gameObject()->SetActive(true);
  // Runs several frames, so that a write from the per-frame lightning would show up as well as one
  // made on enabling.
  Step(3);
  EXPECT_EQ(Shader::GetGlobalColor("_LMColor"), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_TRUE(Shader::IsKeywordEnabled("_WEATHER_RAIN"));
  EXPECT_FALSE(Shader::IsKeywordEnabled("_WEATHER_SUNNY"));
  // Only the light is held back; the weather keyword and the rain power are still pushed.
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_RainPower"), 0.7f);
}

TEST_F(EnvironmentTest, LightningFlashesAtEachIntervalAndEvaluatesItsCurvePastTheEndBetweenFlashes) {
  GEnvironmentSetting* env = MakeEnvironment();
  env->weatherMode = WeatherMode::Rain;
  // The curve falls from 1 at time 0 to 0 at time 1. Its time is the time since the flash divided
  // by gLightningDuration, so with 0.5 the whole curve plays in half a second.
  env->gLightningCurveData = Curves({engine::AnimationCurve::Linear(0, 1, 1, 0)});
  // Equal bounds leave nothing to chance: the next flash comes exactly two seconds after the last.
  env->gLightningIntervalMin = env->gLightningIntervalMax = 2;
  env->gLightningDuration = 0.5f;
  env->gLightningColor = Color(0, 0, 1, 1);
  env->LMColor = Color(0.5f, 0.5f, 0.5f, 1);
  env->CharacterLightColor = Color(0, 0, 0, 1);
  env->CharacterLightIntensity = 2;
  env->gameObject()->SetActive(true);
  Step(1, 0.25f);  // the first frame starts a flash at once: strength 1
  EXPECT_FLOAT_EQ(env->lightningVal, 1.0f);
  // At strength 1 a tenth of the flash colour is added to the light: blue 0.5 + 0.1 = 0.6 and
  // alpha 1 + 0.1 = 1.1. The sum is not clamped to 1.
  EXPECT_EQ(Shader::GetGlobalColor("_LMColor"), Color(0.5f, 0.5f, 0.6f, 1.1f));
  // The character light takes the full flash colour: (0, 0, 0, 1) + (0, 0, 1, 1). Its intensity of
  // 2 is doubled to 4 at the same strength.
  EXPECT_EQ(Shader::GetGlobalColor("GDirectionalColor"), Color(0, 0, 1, 2));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("GDirectionalIntensity"), 4.0f);
  EXPECT_EQ(Shader::GetGlobalColor("_LobbyLightningColor"), Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LobbyLightningIntensity"), 2.0f);
  // randomInterval holds a point in time rather than a length, as the check after the second flash
  // shows: it has moved on by the interval of 2.
  const float flashAt = env->randomInterval;
  Step(1, 0.25f);  // a quarter second into the flash: halfway down the curve
  EXPECT_FLOAT_EQ(env->lightningVal, 0.5f);
  // Now 0.25 + 3 × 0.25 = 1 second into the flash, which is curve time 2. The curve holds its end
  // value of 0 there, and no new flash has been scheduled.
  Step(3, 0.25f);  // past the curve's end
  EXPECT_FLOAT_EQ(env->lightningVal, 0.0f);
  EXPECT_FLOAT_EQ(env->randomInterval, flashAt);
  // Four more quarters make 2 seconds since the first flash. A step of 0.25 is exact in binary, so
  // the frame times add up without rounding.
  Step(4, 0.25f);  // two seconds after the first: the next flash
  EXPECT_FLOAT_EQ(env->randomInterval, flashAt + 2);
  EXPECT_FLOAT_EQ(env->lightningVal, 1.0f);
}

TEST_F(EnvironmentTest, OnTheSunnyOnlyDeviceOtherWeatherLeavesTheKeywordsAsTheyWere) {
  // Set before any environment is applied, because the weather switch depends on this operating
  // system string.
  m_engine->settings().operatingSystem = "Android OS 5.1.1 / API-22";
  GEnvironmentSetting* rain = MakeEnvironment();
  rain->weatherMode = WeatherMode::Rain;
  // The keywords are put into a recognisable state by hand, since the rain environment itself is
  // never applied. Rain on and sunny off would change if SetInfo wrote either of them.
  Shader::EnableKeyword("_WEATHER_RAIN");
  Shader::DisableKeyword("_WEATHER_SUNNY");
  GEnvironmentSetting* snow = MakeEnvironment();
  snow->weatherMode = WeatherMode::Snow;
  snow->SetInfo();
  EXPECT_TRUE(Shader::IsKeywordEnabled("_WEATHER_RAIN"));
  EXPECT_FALSE(Shader::IsKeywordEnabled("_WEATHER_SNOW"));
  EXPECT_FALSE(Shader::IsKeywordEnabled("_WEATHER_SUNNY"));
}

// The cut-scene flag blocks only the application on enabling. An explicit SetInfo still pushes the
// values, which is how such an environment takes effect.
TEST_F(EnvironmentTest, ACutSceneEnvironmentIsNotAppliedByBeingEnabled) {
  GEnvironmentSetting* env = MakeEnvironment();
  env->isCutScene = true;
  env->FLDistance = 77;
  env->gameObject()->SetActive(true);
  // Only the absence of 77 matters here, so the value that happens to be in the global is not
  // pinned.
  EXPECT_NE(Shader::GetGlobalFloat("_FLDistance"), 77);
  env->SetInfo();
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FLDistance"), 77);
}

TEST_F(EnvironmentTest, TheSceneSettingsApplyTheFieldOrTheCutSceneEnvironmentAndHideTheOther) {
  GEnvironmentSetting* field = MakeEnvironment();
  field->FLDistance = 11;
  GEnvironmentSetting* cut = MakeEnvironment();
  cut->isCutScene = true;
  cut->FLDistance = 22;
  GSceneSettingMgr* settings = GSceneSettingMgr::Get();
  EXPECT_EQ(settings->FindeEnvironment().size(), 2u);  // inactive ones included
  // Of the two environments, the one without the cut-scene flag is applied and activated, and it
  // becomes the current setting.
  settings->SetSceneEnvironment();
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FLDistance"), 11);
  EXPECT_TRUE(field->gameObject()->activeSelf());
  EXPECT_FALSE(cut->gameObject()->activeSelf());
  EXPECT_EQ(settings->GetCurrentSettting(), field);
  settings->SetCutSceneEnvironment();
  // A cut-scene environment does not apply itself when enabled, so 22 cannot come from activation
  // alone: the manager has to apply it.
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FLDistance"), 22);
  EXPECT_FALSE(field->gameObject()->activeSelf());
  EXPECT_EQ(settings->GetCurrentSettting(), cut);
}

TEST_F(EnvironmentTest, VariationsReachMapPiecesAndEffectsOnlyAfterTheEnvironmentIsApplied) {
  auto before = std::make_shared<engine::Material>(Shader::Find("Tulvo/Environment/Rock"));
  auto themed = std::make_shared<engine::Material>(Shader::Find("Tulvo/Environment/Rock_Snow"));
  // Builds a piece that is still inactive, so the caller decides whether it wakes before or after
  // the environment is applied. MaterialSet is indexed by the variation id: 0 is the starting
  // material and 1 the themed one.
  auto makePiece = [&](const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(before);
    auto* piece = go->AddComponent<GMapVariation>();
    piece->MaterialSet = {before, themed};
    piece->UseGlowVariation = true;
    return piece;
  };
  GMapVariation* early = makePiece("Early");
  GEnvironmentSetting* env = MakeEnvironment();
  env->MaterialVariationID = 1;
  env->GlowColor = Color(1, 0, 0, 1);
  env->EffectVariationID = 0;
  // The id is static, so a value left by another environment would otherwise decide what the early
  // piece does.
  GMapVariation::MaterialSetID = -1;  // as no environment was applied
  early->gameObject()->SetActive(true);
  Step();
  // -1 keeps the material (the glow colour goes on the renderer's own copy of it).
  EXPECT_EQ(early->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shader(), before->shader());
  // The piece turns itself off after its frame, so its variation is applied once and not every
  // frame.
  EXPECT_FALSE(early->enabled());

  auto* fx = engine::GameObject::Create("Fx")->AddComponent<GParticleVariation>();
  // A single colour is enough, because EffectVariationID is 0 and selects the first entry.
  fx->ColorSet = {Color(0, 1, 0, 1)};
  fx->gameObject()->AddComponent<engine::ParticleSystem>();
  Step();
  // The effect waits for particleVariationSwitching. Until an environment raises that flag, its
  // run-once mark stays unset however many frames pass.
  EXPECT_FALSE(fx->particleVariationRunOnceA);  // no switch yet

  env->gameObject()->SetActive(true);
  // Checked before the next Step, because the flag is up only from the environment's activation
  // until its own frame.
  EXPECT_TRUE(GEnvironmentSetting::particleVariationSwitching);
  GMapVariation* late = makePiece("Late");
  late->gameObject()->SetActive(true);
  Step();
  EXPECT_FALSE(GEnvironmentSetting::particleVariationSwitching);  // cleared by the environment's frame
  // Shaders are compared rather than material pointers, because the glow colour makes the renderer
  // hold its own copy of the themed material.
  EXPECT_EQ(late->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shader(), themed->shader());
  EXPECT_EQ(late->GlowMaterial->GetColor("_GlowColor"), Color(1, 0, 0, 1));
  EXPECT_EQ(GParticleVariation::ThemeID, 0);
}

TEST_F(EnvironmentTest, TheLobbyLightSwitchesCharacterMaterialsAndFollowsItsCurve) {
  auto* character = engine::GameObject::Create("LobbyCharacter");
  auto* body = character->AddComponent<engine::MeshRenderer>();
  // One character material and one effect material on the same renderer: the light must switch the
  // first and leave the second alone.
  body->SetSharedMaterials({std::make_shared<engine::Material>(Shader::Find("Tulvo/Character/Body")),
                            std::make_shared<engine::Material>(Shader::Find("Tulvo/FX/Glow"))});
  auto* go = engine::GameObject::Create("LobbyLight");
  go->SetActive(false);
  // Placed before activation, because the position and colour are pushed on enabling and are
  // checked below before any frame has run.
  go->transform()->SetPosition({1, 2, 3});
  auto* light = go->AddComponent<KavraPointLight_Lobby>();
  light->characters = {character};
  light->color = Color(1, 0.5f, 0, 1);
  light->curveData = engine::AnimationCurve::Linear(0, 0, 1, 1);
  light->duration = 1;
  light->intensity = 2;
  go->SetActive(true);
  EXPECT_TRUE(body->materials()[0]->IsKeywordEnabled("LOBBY_ON"));
  EXPECT_TRUE(body->materials()[0]->IsKeywordEnabled("FOR_UI_ON"));
  EXPECT_FALSE(body->materials()[1]->IsKeywordEnabled("LOBBY_ON"));
  EXPECT_EQ(Shader::GetGlobalVector("_SubLightPosition_Lobby"), engine::Vector4(1, 2, 3, 0));
  EXPECT_EQ(Shader::GetGlobalVector("_SubLightColor_Lobby"), engine::Vector4(1, 0.5f, 0, 1));
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SubLightIntensity_Lobby"), 3.0f);  // 2 × (0.5 + 1)
  // Time is now 0.5 + 4 × 0.5 = 2.5 seconds, well past the duration of 1. The curve stays at 1,
  // which gives 2 × (1 + 1) = 4 and no repeat.
  Step(4, 0.5f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SubLightIntensity_Lobby"), 4.0f);  // the end value holds
}

}  // namespace
