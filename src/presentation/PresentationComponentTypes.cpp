#include "presentation/PresentationComponentTypes.h"

#include "engine/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/TemplateFields.h"
#include "engine/audio/AudioSource.h"
#include "presentation/camera/GCameraFxCtrl.h"
#include "presentation/camera/GCameraPathInfo.h"
#include "presentation/camera/GCameraResolution.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/camera/GLobbyCameraManager.h"
#include "presentation/camera/GMultiScaleCamera.h"
#include "presentation/camera/TrainCameraShake.h"
#include "engine/Camera.h"
#include "presentation/rendering/KavraBlur.h"
#include "presentation/rendering/KavraPostEffect.h"
#include "presentation/effects/GEffectInfo.h"
#include "presentation/effects/GEffectPointLight.h"
#include "presentation/effects/GEffectScaleControl.h"
#include "presentation/effects/GLightningCurveData.h"
#include "presentation/effects/GParticleVariation.h"
#include "presentation/effects/GSuccessEffect.h"
#include "presentation/effects/GTrailRendererHelper.h"
#include "presentation/effects/TextureRetainRandomAngle.h"
#include "presentation/effects/TextureSheetAnimControl.h"
#include "presentation/rendering/CircleShadowLookAt.h"
#include "presentation/rendering/ConeShadowTestRotate.h"
#include "presentation/rendering/DepthOfField.h"
#include "presentation/rendering/GBgBillboard.h"
#include "presentation/rendering/GBgDistanceCull.h"
#include "presentation/rendering/GBgFx.h"
#include "presentation/rendering/GBgShader.h"
#include "presentation/rendering/GBgTriggerMenu.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "presentation/rendering/GLightmapFix.h"
#include "presentation/rendering/GMapVariation.h"
#include "presentation/rendering/GMinimapArea.h"
#include "presentation/rendering/GShaderInitialPropertiesForTest.h"
#include "presentation/rendering/GShadowByCinematic.h"
#include "presentation/rendering/KavraBlur.h"
#include "presentation/rendering/KavraPointLight_Lobby.h"
#include "presentation/rendering/KavraPostEffect.h"
#include "presentation/rendering/MeshBillboard.h"
#include "presentation/rendering/MeshCombine.h"
#include "presentation/rendering/MeshRotater.h"
#include "presentation/rendering/MeshShaker.h"
#include "presentation/rendering/MeshTerrainPaint.h"
#include "presentation/rendering/PrefabLightmapData.h"
#include "presentation/rendering/RenderToggleForHDR.h"
#include "presentation/signals/GSignalBankReader.h"
#include "presentation/signals/GSignal_AnimMgr.h"
#include "presentation/signals/GSignal_BkData.h"
#include "presentation/sound/GBgmObj.h"
#include "presentation/sound/GBgmPlay.h"
#include "presentation/sound/GSoundPlay.h"
#include "world/objects/GCharacterEnvData.h"

namespace {

void RegisterCameraTypes() {
  engine::RegisterComponent<GGameCameraManager>("GGameCameraManager")
      .Field("m_Camera", &GGameCameraManager::m_Camera)
      .Field("m_CameraFxCtrl", &GGameCameraManager::m_CameraFxCtrl)
      .Field("m_IsTestCameraInfo", &GGameCameraManager::m_IsTestCameraInfo);
  engine::RegisterComponent<GCameraFxCtrl>("GCameraFxCtrl")
      .Field("m_KavraPostFx", &GCameraFxCtrl::m_KavraPostFx)
      .Field("m_BlurFx", &GCameraFxCtrl::m_BlurFx);
  engine::RegisterComponent<GCameraPathInfo>("GCameraPathInfo")
      .Field("m_BlendTime", &GCameraPathInfo::m_BlendTime)
      .Field("m_FirstBlendTime", &GCameraPathInfo::m_FirstBlendTime)
      .Field("lookatOffset", &GCameraPathInfo::lookatOffset);
  engine::RegisterComponent<GCameraResolution>("GCameraResolution");
  engine::RegisterComponent<GMultiScaleCamera>("GMultiScaleCamera")
      .Field("desiredWidth", &GMultiScaleCamera::desiredWidth)
      .Field("desiredHeight", &GMultiScaleCamera::desiredHeight)
      .Field("pixelsToUnits", &GMultiScaleCamera::pixelsToUnits)
      .Field("scalePolicy", &GMultiScaleCamera::scalePolicy);
  engine::RegisterComponent<GLobbyCameraManager>("GLobbyCameraManager")
      .Field("lobbyCam", &GLobbyCameraManager::lobbyCam)
      .Field("envSetting", &GLobbyCameraManager::envSetting);
  engine::RegisterComponent<TrainCameraShake>("TrainCameraShake")
      .Field("rotationShakeSpeed", &TrainCameraShake::rotationShakeSpeed)
      .Field("rotationShakeRange", &TrainCameraShake::rotationShakeRange);
}

void RegisterEffectTypes() {
  engine::RegisterComponent<GEffectInfo>("GEffectInfo")
      .Field("m_Duration", &GEffectInfo::m_Duration)
      .Field("m_WrapMode", &GEffectInfo::m_WrapMode);
  engine::RegisterComponent<GEffectPointLight>("GEffectPointLight")
      .Field("m_LightColor", &GEffectPointLight::m_LightColor)
      .Field("m_Range", &GEffectPointLight::m_Range)
      .Field("m_Intensity", &GEffectPointLight::m_Intensity)
      .Field("m_EffectInfo", &GEffectPointLight::m_EffectInfo)
      .Field("m_Offset", &GEffectPointLight::m_Offset)
      .Field("Start", &GEffectPointLight::Start)
      .Field("LifeTime", &GEffectPointLight::LifeTime)
      .Field("m_Projectile", &GEffectPointLight::m_Projectile);
  engine::RegisterComponent<TextureSheetAnimControl>("TextureSheetAnimControl")
      .Field("isAnimation", &TextureSheetAnimControl::isAnimation)
      .Field("isLooping", &TextureSheetAnimControl::isLooping)
      .Field("FadeOutTime", &TextureSheetAnimControl::FadeOutTime)
      .Field("RandomStartIndex", &TextureSheetAnimControl::RandomStartIndex)
      .Field("StartIndex", &TextureSheetAnimControl::StartIndex)
      .Field("ColumnCount", &TextureSheetAnimControl::ColumnCount)
      .Field("RowCount", &TextureSheetAnimControl::RowCount)
      .Field("TotalCells", &TextureSheetAnimControl::TotalCells)
      .Field("LoopCount", &TextureSheetAnimControl::LoopCount)
      .Field("FPS", &TextureSheetAnimControl::FPS);
  engine::RegisterComponent<TextureRetainRandomAngle>("TextureRetainRandomAngle");
  engine::RegisterComponent<GEffectScaleControl>("GEffectScaleControl")
      .Field("particleScale", &GEffectScaleControl::particleScale);
  engine::RegisterComponent<GTrailRendererHelper>("GTrailRendererHelper");
  engine::RegisterComponent<GSuccessEffect>("GSuccessEffect");
}

void RegisterSoundTypes() {
  engine::RegisterComponent<GSoundPlay>("GSoundPlay")
      .Field("soundObj", &GSoundPlay::soundObj)
      .Field("loop", &GSoundPlay::loop);
  engine::RegisterComponent<GBgmObj>("GBgmObj").Field("m_fadeTime", &GBgmObj::m_fadeTime);
  engine::RegisterComponent<GBgmPlay>("GBgmPlay").Field("m_audioSource", &GBgmPlay::m_audioSource);
}

void RegisterShadowLightmapAndMeshTypes() {
  engine::RegisterComponent<CircleShadowLookAt>("CircleShadowLookAt");
  engine::RegisterComponent<GShadowByCinematic>("GShadowByCinematic")
      .Field("m_CircleShadow", &GShadowByCinematic::m_CircleShadow);
  engine::RegisterComponent<ConeShadowTestRotate>("ConeShadowTestRotate")
      .Field("rotationSpeed", &ConeShadowTestRotate::rotationSpeed);
  engine::RegisterComponent<PrefabLightmapData>("PrefabLightmapData")
      .Field("m_RendererInfo", &PrefabLightmapData::m_RendererInfo)
      .Field("m_Lightmaps", &PrefabLightmapData::m_Lightmaps);
  engine::RegisterComponent<RenderToggleForHDR>("RenderToggleForHDR");
  engine::RegisterComponent<GLightmapFix>("GLightmapFix")
      .Field("LowestValue", &GLightmapFix::LowestValue)
      .Field("mat", &GLightmapFix::mat);
  engine::RegisterComponent<MeshCombine>("MeshCombine")
      .Field("frameToWait", &MeshCombine::frameToWait)
      .Field("generateTriangleStrips", &MeshCombine::generateTriangleStrips)
      .Field("combineOnStart", &MeshCombine::combineOnStart)
      .Field("destroyAfterOptimized", &MeshCombine::destroyAfterOptimized)
      .Field("castShadow", &MeshCombine::castShadow)
      .Field("receiveShadow", &MeshCombine::receiveShadow)
      .Field("keepLayer", &MeshCombine::keepLayer)
      .Field("addMeshCollider", &MeshCombine::addMeshCollider);
  engine::RegisterComponent<MeshBillboard>("MeshBillboard");
  engine::RegisterComponent<MeshRotater>("MeshRotater").Field("RotationOffset", &MeshRotater::RotationOffset);
  engine::RegisterComponent<MeshShaker>("MeshShaker").Field("Height", &MeshShaker::Height).Field("Speed", &MeshShaker::Speed);
  engine::RegisterComponent<MeshTerrainPaint>("MeshTerrainPaint");
}

}  // namespace

void RegisterPresentationComponentTypes() {
  engine::RegisterComponent<GSignal_BkData>("GSignal_BkData")
      .Field("m_AnimNameBank", &GSignal_BkData::m_AnimNameBank)
      .Field("m_SignalBank", &GSignal_BkData::m_SignalBank);
  engine::RegisterComponent<GSignal_AnimMgr>("GSignal_AnimMgr")
      .Field("m_ListAnimBack", &GSignal_AnimMgr::m_ListAnimBack)
      .Field("m_ListSignalMgrBack", &GSignal_AnimMgr::m_ListSignalMgrBack)
      .Field("m_SignalType", &GSignal_AnimMgr::m_SignalType);

  using namespace Kavra::ImageEffects;
  engine::RegisterComponent<KavraBlur>("KavraBlur")
      .Field("blurMode", &KavraBlur::blurMode)
      .Field("gaussianBlurSize", &KavraBlur::gaussianBlurSize)
      .Field("gaussianBlurDownsample", &KavraBlur::gaussianBlurDownsample)
      .Field("gaussianBlurIterations", &KavraBlur::gaussianBlurIterations)
      .Field("motionBlurAmount", &KavraBlur::motionBlurAmount)
      .Field("radialBlurStrength", &KavraBlur::radialBlurStrength)
      .Field("gaussianBlurShader", &KavraBlur::gaussianBlurShader)
      .Field("motionBlurShader", &KavraBlur::motionBlurShader)
      .Field("radialBlurShader", &KavraBlur::radialBlurShader);
  engine::RegisterComponent<KavraPostEffect>("KavraPostEffect")
      .Property("useGrayScale", &KavraPostEffect::useGrayScale, &KavraPostEffect::SetUseGrayScale)
      .Field("dof", &KavraPostEffect::dof)
      .Field("grayscaleAmount", &KavraPostEffect::grayscaleAmount)
      .Field("grayScaleShader", &KavraPostEffect::grayScaleShader);
  engine::RegisterComponent<DepthOfField>("DepthOfField")
      .Field("focus", &DepthOfField::focus)
      .Field("focalDistance", &DepthOfField::focalDistance)
      .Field("aperture", &DepthOfField::aperture)
      .Field("debug", &DepthOfField::debug)
      .Field("downsampleFactor", &DepthOfField::downsampleFactor)
      .Field("shader", &DepthOfField::shader);

  // Environment and lighting.
  using E = GEnvironmentSetting;
  engine::RegisterComponent<E>("GEnvironmentSetting")
      .Field("isCutScene", &E::isCutScene)
      .Field("gCharacterEnvData", &E::gCharacterEnvData)
      .Field("CharacterEnvironmentSetID", &E::CharacterEnvironmentSetID)
      .Field("CharacterAmbientColor", &E::CharacterAmbientColor)
      .Field("CharacterBrightness", &E::CharacterBrightness)
      .Field("CharacterBrightnessLOD2", &E::CharacterBrightnessLOD2)
      .Field("CharacterBrightnessLOD3", &E::CharacterBrightnessLOD3)
      .Field("CharacterLightColor", &E::CharacterLightColor)
      .Field("CharacterLightIntensity", &E::CharacterLightIntensity)
      .Field("CharacterLightIntensityLOD2", &E::CharacterLightIntensityLOD2)
      .Field("CharacterLightIntensityLOD3", &E::CharacterLightIntensityLOD3)
      .Field("CharacterLightDirection", &E::CharacterLightDirection)
      .Field("GShadowTransparency", &E::GShadowTransparency)
      .Field("GShadowDirection", &E::GShadowDirection)
      .Field("GShadowColor", &E::GShadowColor)
      .Field("FXLightPower", &E::FXLightPower)
      .Field("FLColor", &E::FLColor)
      .Field("FLDistance", &E::FLDistance)
      .Field("FLBrightness", &E::FLBrightness)
      .Field("FLSoftness", &E::FLSoftness)
      .Field("FLMaxBright", &E::FLMaxBright)
      .Field("LMColor", &E::LMColor)
      .Field("LMWaterColor", &E::LMWaterColor)
      .Field("LMPower", &E::LMPower)
      .Field("LProbeColor", &E::LProbeColor)
      .Field("LProbePower", &E::LProbePower)
      .Field("LProbeHighLimit", &E::LProbeHighLimit)
      .Field("LProbeOffset", &E::LProbeOffset)
      .Field("MaterialVariationID", &E::MaterialVariationID)
      .Field("EffectVariationID", &E::EffectVariationID)
      .Field("GlowColor", &E::GlowColor)
      .Field("UseFog", &E::UseFog)
      .Field("FogMinDistance", &E::FogMinDistance)
      .Field("FogMaxDistance", &E::FogMaxDistance)
      .Field("FogColor", &E::FogColor)
      .Field("weatherMode", &E::weatherMode)
      .Field("RainPower", &E::RainPower)
      .Field("RainBright", &E::RainBright)
      .Field("gLightningCurveData", &E::gLightningCurveData)
      .Field("gLightningColor", &E::gLightningColor)
      .Field("gLightningIntensity", &E::gLightningIntensity)
      .Field("gLightningDuration", &E::gLightningDuration)
      .Field("gLightningIntervalMin", &E::gLightningIntervalMin)
      .Field("gLightningIntervalMax", &E::gLightningIntervalMax)
      .Field("c", &E::c);
  engine::RegisterComponent<GLightningCurveData>("GLightningCurveData")
      .Field("LightningData", &GLightningCurveData::LightningData)
      .Field("debug", &GLightningCurveData::debug)
      .Field("indexNum", &GLightningCurveData::indexNum);
  engine::RegisterComponent<GParticleVariation>("GParticleVariation")
      .Field("ColorSet", &GParticleVariation::ColorSet)
      .Field("MaterialSet", &GParticleVariation::MaterialSet);
  engine::RegisterComponent<KavraPointLight_Lobby>("KavraPointLight_Lobby")
      .Field("color", &KavraPointLight_Lobby::color)
      .Field("range", &KavraPointLight_Lobby::range)
      .Field("intensity", &KavraPointLight_Lobby::intensity)
      .Field("characters", &KavraPointLight_Lobby::characters)
      .Field("curveData", &KavraPointLight_Lobby::curveData)
      .Field("duration", &KavraPointLight_Lobby::duration)
      .Field("curveIntensity", &KavraPointLight_Lobby::curveIntensity);
  engine::RegisterComponent<GMapVariation>("GMapVariation")
      .Field("UseGlowVariation", &GMapVariation::UseGlowVariation)
      .Field("MaterialSet", &GMapVariation::MaterialSet);
  engine::RegisterComponent<GShaderInitialPropertiesForTest>("GShaderInitialPropertiesForTest")
      .Field("genvset", &GShaderInitialPropertiesForTest::genvset);

  // Background objects and scene markers.
  engine::RegisterComponent<GBgShader>("GBgShader").Field("m_FadeWaitTime", &GBgShader::m_FadeWaitTime);
  engine::RegisterComponent<GBgDistanceCull>("GBgDistanceCull").Field("m_LayerName", &GBgDistanceCull::m_LayerName);
  engine::RegisterComponent<GBgBillboard>("GBgBillboard");
  engine::RegisterComponent<GBgFx>("GBgFx").Field("m_Rain", &GBgFx::m_Rain);
  engine::RegisterComponent<GMinimapArea>("GMinimapArea").Field("m_Size", &GMinimapArea::m_Size);
  engine::RegisterComponent<GBgTriggerMenu>("GBgTriggerMenu").Field("m_NpcType", &GBgTriggerMenu::m_NpcType);
  RegisterCameraTypes();
  RegisterEffectTypes();
  RegisterSoundTypes();
  RegisterShadowLightmapAndMeshTypes();
}
