/*
 * Ties the names of presentation components to their C++ classes in the engine's component
 * registry. The one public function registers signal, image-effect, environment and background
 * types itself, then calls four file-local helpers for cameras, effects, sounds, and shadows,
 * lightmaps and meshes. No helper is visible elsewhere, so a new one takes effect only once it is
 * called from that function.
 */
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

// In every registration here the string equals the class name. The compiler checks the template
// argument but not the string, so a misspelt name still builds and the component is then
// registered under the wrong name. Renaming a class must leave the string alone as long as
// templates use it.
void RegisterCameraTypes() {
  engine::RegisterComponent<GGameCameraManager>("GGameCameraManager");
  engine::RegisterComponent<GCameraFxCtrl>("GCameraFxCtrl");
  engine::RegisterComponent<GCameraPathInfo>("GCameraPathInfo");
  engine::RegisterComponent<GCameraResolution>("GCameraResolution");
  engine::RegisterComponent<GMultiScaleCamera>("GMultiScaleCamera");
  engine::RegisterComponent<GLobbyCameraManager>("GLobbyCameraManager");
  engine::RegisterComponent<TrainCameraShake>("TrainCameraShake");
}

// Not all the effect components are here: GLightningCurveData and GParticleVariation are
// registered with the environment types in the public function. Look there too before adding one,
// so that no type is registered twice.
void RegisterEffectTypes() {
  engine::RegisterComponent<GEffectInfo>("GEffectInfo");
  engine::RegisterComponent<GEffectPointLight>("GEffectPointLight");
  engine::RegisterComponent<TextureSheetAnimControl>("TextureSheetAnimControl");
  engine::RegisterComponent<TextureRetainRandomAngle>("TextureRetainRandomAngle");
  engine::RegisterComponent<GEffectScaleControl>("GEffectScaleControl");
  engine::RegisterComponent<GTrailRendererHelper>("GTrailRendererHelper");
  engine::RegisterComponent<GSuccessEffect>("GSuccessEffect");
}

// Covers the components that sit on objects. The sound managers are reached through their own Get
// and are not registered here.
void RegisterSoundTypes() {
  engine::RegisterComponent<GSoundPlay>("GSoundPlay");
  engine::RegisterComponent<GBgmObj>("GBgmObj");
  engine::RegisterComponent<GBgmPlay>("GBgmPlay");
}

// Mixes three groups that scenes use. A new shadow, lightmap or mesh type needs its header
// included above and one line here; the call at the end of the public function already covers it.
void RegisterShadowLightmapAndMeshTypes() {
  engine::RegisterComponent<CircleShadowLookAt>("CircleShadowLookAt");
  engine::RegisterComponent<GShadowByCinematic>("GShadowByCinematic");
  engine::RegisterComponent<ConeShadowTestRotate>("ConeShadowTestRotate");
  engine::RegisterComponent<PrefabLightmapData>("PrefabLightmapData");
  engine::RegisterComponent<RenderToggleForHDR>("RenderToggleForHDR");
  engine::RegisterComponent<GLightmapFix>("GLightmapFix");
  engine::RegisterComponent<MeshCombine>("MeshCombine");
  engine::RegisterComponent<MeshBillboard>("MeshBillboard");
  engine::RegisterComponent<MeshRotater>("MeshRotater");
  engine::RegisterComponent<MeshShaker>("MeshShaker");
  engine::RegisterComponent<MeshTerrainPaint>("MeshTerrainPaint");
}

}  // namespace

// The single entry point: one call registers everything in this file. Nothing here guards against
// a second call, so the start-up code should make it once, before templates that name these types
// are read.
void RegisterPresentationComponentTypes() {
  engine::RegisterComponent<GSignal_BkData>("GSignal_BkData");
  engine::RegisterComponent<GSignal_AnimMgr>("GSignal_AnimMgr");

  using namespace Kavra::ImageEffects;
  engine::RegisterComponent<KavraBlur>("KavraBlur");
  // The only registration here that also publishes a property. It pairs the member with
  // SetUseGrayScale, so a write by the name "useGrayScale" goes through the setter instead of
  // straight into the member. The property string, like the class name, is not checked by the
  // compiler and must match what the data uses.
  engine::RegisterComponent<KavraPostEffect>("KavraPostEffect")
      .Property("useGrayScale", &KavraPostEffect::useGrayScale, &KavraPostEffect::SetUseGrayScale);
  engine::RegisterComponent<DepthOfField>("DepthOfField");

  // Environment and lighting.
  engine::RegisterComponent<GEnvironmentSetting>("GEnvironmentSetting");
  engine::RegisterComponent<GLightningCurveData>("GLightningCurveData");
  engine::RegisterComponent<GParticleVariation>("GParticleVariation");
  engine::RegisterComponent<KavraPointLight_Lobby>("KavraPointLight_Lobby");
  engine::RegisterComponent<GMapVariation>("GMapVariation");
  engine::RegisterComponent<GShaderInitialPropertiesForTest>("GShaderInitialPropertiesForTest");

  // Background objects and scene markers.
  engine::RegisterComponent<GBgShader>("GBgShader");
  engine::RegisterComponent<GBgDistanceCull>("GBgDistanceCull");
  engine::RegisterComponent<GBgBillboard>("GBgBillboard");
  engine::RegisterComponent<GBgFx>("GBgFx");
  engine::RegisterComponent<GMinimapArea>("GMinimapArea");
  engine::RegisterComponent<GBgTriggerMenu>("GBgTriggerMenu");
  // The helpers come last, but no registration in this file uses the result of another, so the
  // groups can be reordered or extended freely.
  RegisterCameraTypes();
  RegisterEffectTypes();
  RegisterSoundTypes();
  RegisterShadowLightmapAndMeshTypes();
}
