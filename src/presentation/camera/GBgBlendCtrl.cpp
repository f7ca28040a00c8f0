/*
 * Update casts one ray per check, rebuilds the list of pieces hit, starts a fade on those that are
 * new and ends it on those no longer hit. Only m_BlendObj carries state from one check to the
 * next; the other two lists are scratch. Init must come first, as it supplies the camera, the
 * layer mask and the running timer.
 */
#include "presentation/camera/GBgBlendCtrl.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "presentation/rendering/GBgShader.h"
#include "world/avatar/GAvatar.h"

namespace {
template <class List>
bool Holds(const List& list, const engine::GameObject* go) {
  return std::any_of(list.begin(), list.end(), [go](const auto& r) { return r.Raw() == go; });
}
}  // namespace

void GBgBlendCtrl::Init(engine::Camera* camera) {
  m_targetCamera.Reset(camera);
  m_LayerMask = engine::LayerMask::GetMask({kLayerName});
  m_Timer.Start(kCheckTime);
}

void GBgBlendCtrl::Update() {
  if (!GAvatar::IsCreated()) return;
  engine::Camera* camera = m_targetCamera.Get();
  if (!camera || !m_Timer.IsFinish()) return;
  m_Timer.ReStart();
  m_UseObj.clear();
  m_UnuseObj.clear();

  const engine::Vector3 forward = camera->transform()->forward();
  const engine::Vector3 origin = camera->transform()->position() - forward * kBehindCamera;
  // With the avatar 10 units straight ahead of the camera the ray is 1010 long and ends at the
  // avatar, so pieces behind it are not collected.
  const float length = (origin - GAvatar::Get()->GetPos()).magnitude();
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(engine::Ray{origin, forward}, length, m_LayerMask)) {
    engine::Collider* collider = hit.collider.Get();
    engine::GameObject* go = collider ? collider->gameObject() : nullptr;
    auto* shader = go ? go->GetComponent<GBgShader>() : nullptr;
    if (!shader) continue;
    m_UseObj.emplace_back(go);
    // An object hit through several colliders still starts its fade once.
    if (!Holds(m_BlendObj, go)) {
      m_BlendObj.emplace_back(go);
      shader->ChangeState(GBgShader::State::FadeStart);
    }
  }
  for (const auto& ref : m_BlendObj) {
    engine::GameObject* go = ref.Get();
    if (engine::IsNullOrDestroying(go)) {
      m_UnuseObj.push_back(ref);
      continue;
    }
    if (Holds(m_UseObj, go)) continue;
    if (auto* shader = go->GetComponent<GBgShader>()) {
      shader->ChangeState(GBgShader::State::FadeEnd);
      // Removal waits until after the loop, because erasing here would upset the iteration.
      m_UnuseObj.push_back(ref);
    }
  }
  std::erase_if(m_BlendObj, [&](const auto& r) { return Holds(m_UnuseObj, r.Raw()); });
}
