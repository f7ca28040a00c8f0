#include "engine/EngineComponentTypes.h"

#include "engine/Camera.h"
#include "engine/EngineEnumDescriptions.h"
#include "engine/TemplateFields.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/CameraPath.h"
#include "engine/audio/AudioSource.h"
#include "engine/cinema/Cutscene.h"
#include "engine/fx/LightningBoltPath.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/WidgetComponentTypes.h"

namespace engine {

namespace {
template <class T>
ComponentTypeBuilder<T>& ColliderFields(ComponentTypeBuilder<T>& b) {
  return b.Field("isTrigger", &Collider::isTrigger);
}

template <class T>
ComponentTypeBuilder<T>& RendererFields(ComponentTypeBuilder<T>& b) {
  return b.Property("sharedMaterials", &Renderer::SetSharedMaterials)
      .Field("lightmapIndex", &Renderer::lightmapIndex)
      .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
      .Field("shadowCastingMode", &Renderer::shadowCastingMode)
      .Field("receiveShadows", &Renderer::receiveShadows);
}

void Register() {
  auto box = RegisterComponent<BoxCollider>("BoxCollider");
  ColliderFields(box).Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
  auto sphere = RegisterComponent<SphereCollider>("SphereCollider");
  ColliderFields(sphere).Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
  auto mesh = RegisterComponent<MeshCollider>("MeshCollider");
  ColliderFields(mesh).Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);

  RegisterComponent<Camera>("Camera")
      .Field("cullingMask", &Camera::cullingMask)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("rect", &Camera::rect)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("allowHDR", &Camera::allowHDR)
      .Field("depthTextureMode", &Camera::depthTextureMode)
      .Field("layerCullSpherical", &Camera::layerCullSpherical);

  RegisterComponent<MeshFilter>("MeshFilter").Property("sharedMesh", &MeshFilter::SetSharedMesh);
  auto meshRenderer = RegisterComponent<MeshRenderer>("MeshRenderer");
  RendererFields(meshRenderer);
  auto skinned = RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  RendererFields(skinned)
      .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone)
      .Property("bones", &SkinnedMeshRenderer::SetBoneRefs)
      .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
  auto particleRenderer = RegisterComponent<ParticleSystemRenderer>("ParticleSystemRenderer");
  RendererFields(particleRenderer);
  auto trail = RegisterComponent<TrailRenderer>("TrailRenderer");
  RendererFields(trail).Field("time", &TrailRenderer::time).Field("emitting", &TrailRenderer::emitting);

  RegisterComponent<Animation>("Animation")
      .Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Field("wrapMode", &Animation::wrapMode)
      .Field("cullingType", &Animation::cullingType);
  RegisterComponent<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("boolParameters", &Animator::boolParameters);
  RegisterComponent<CameraPath>("CameraPath")
      .Field("points", &CameraPath::points)
      .Field("loop", &CameraPath::loop)
      .Field("interpolation", &CameraPath::interpolation);

  RegisterComponent<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("pitch", &AudioSource::pitch)
      .Field("spatialBlend", &AudioSource::spatialBlend);
  RegisterComponent<AudioListener>("AudioListener");
  RegisterComponent<VideoPlayer>("VideoPlayer");

  RegisterComponent<ParticleSystem>("ParticleSystem")
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("duration", &ParticleSystem::duration)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
      .Field("startColor", &ParticleSystem::startColor);
  RegisterComponent<LightningBoltPath>("LightningBoltPath")
      .Field("pathList", &LightningBoltPath::pathList)
      .Field("lifetime", &LightningBoltPath::lifetime);
  RegisterComponent<Cutscene>("Cutscene")
      .Field("CutsceneID", &Cutscene::CutsceneID)
      .Field("IsCinema", &Cutscene::IsCinema)
      .Field("Duration", &Cutscene::Duration);
}
}  // namespace

void RegisterEngineComponentTypes() {
  // The base of every registered behaviour: "Start" by name (what a part
  // broadcasts to its children so that they re-anchor after a resize).
  RegisterComponent<Behaviour>("Behaviour").Method("Start", &Behaviour::Start);
  Register();
  RegisterWidgetComponentTypes();
}

}  // namespace engine
