#include "engine/EngineComponentTypes.h"

#include "engine/Camera.h"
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
void Register() {
  RegisterComponent<BoxCollider>("BoxCollider");
  RegisterComponent<SphereCollider>("SphereCollider");
  RegisterComponent<MeshCollider>("MeshCollider");

  RegisterComponent<Camera>("Camera");

  RegisterComponent<MeshFilter>("MeshFilter").Property("sharedMesh", &MeshFilter::SetSharedMesh);
  // Renderers: their own and Renderer's described members, and the materials
  // through the setter that keeps the per-slot state in step.
  RegisterComponent<MeshRenderer>("MeshRenderer").Property("sharedMaterials", &Renderer::SetSharedMaterials);
  RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer")
      .Property("sharedMaterials", &Renderer::SetSharedMaterials)
      .Property("bones", &SkinnedMeshRenderer::SetBoneRefs);
  RegisterComponent<ParticleSystemRenderer>("ParticleSystemRenderer")
      .Property("sharedMaterials", &Renderer::SetSharedMaterials);
  RegisterComponent<TrailRenderer>("TrailRenderer").Property("sharedMaterials", &Renderer::SetSharedMaterials);

  RegisterComponent<Animation>("Animation");
  RegisterComponent<Animator>("Animator");
  RegisterComponent<CameraPath>("CameraPath");

  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<AudioListener>("AudioListener");
  RegisterComponent<VideoPlayer>("VideoPlayer");

  RegisterComponent<ParticleSystem>("ParticleSystem");
  RegisterComponent<LightningBoltPath>("LightningBoltPath");
  RegisterComponent<Cutscene>("Cutscene");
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
