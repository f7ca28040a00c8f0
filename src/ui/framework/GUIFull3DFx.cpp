/*
 * Builds an effect scene from pooled instances under empty holder objects, and moves the holders,
 * not the instances, to the scene position. Start pairs with End, and StartScene with EndScene; a
 * scene must be ended before another is started, because the holder references are overwritten. A
 * start that fails half way leaves its holders in the members, so the matching end still destroys
 * them.
 */
#include "ui/framework/GUIFull3DFx.h"

#include "core/GLog.h"
#include "presentation/camera/GGameCameraManager.h"
#include "engine/GameObject.h"
#include "startup/GGlobalPool.h"
#include "startup/GPathUtil.h"

namespace {

// The game-camera request of a scene with its own camera.
constexpr int32_t kCameraOrder = 50;
const engine::Vector3 kScenePos{0, 3000, 0};

}  // namespace

// Takes an instance from the pool under `holder`; null when there is no pool.
engine::GameObject* GUIFull3DFx::Alloc(const std::string& path, engine::GameObject* holder) {
  GGlobalPool* pool = GGlobalPool::Get();
  return pool ? pool->AllocItem(GPathUtil::Get()->BuildUI3dResPath(path), holder->transform()) : nullptr;
}

void GUIFull3DFx::Start(const std::string& camPath, const std::string& objectPath) {
  engine::GameObject* camHolder = engine::GameObject::Create("CamParEmpty");
  m_CamParEmpty.Reset(camHolder);
  m_Cam.Reset(Alloc(camPath, camHolder));
  if (!m_Cam) {
    GLog::LogWarning("TargetCamera is Null");
    return;
  }
  camHolder->transform()->SetPosition(kScenePos);
  engine::GameObject* objHolder = engine::GameObject::Create("ObjParEmpty");
  m_ObjParEmpty.Reset(objHolder);
  engine::GameObject* obj = Alloc(objectPath, objHolder);
  if (!obj) {
    GLog::LogWarning("TargetObj is Null");
    return;
  }
  objHolder->transform()->SetPosition(kScenePos);
  m_Objects.emplace_back(obj);
  // The object holder identifies this camera request; End passes the same holder to take it back.
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->SetEnableCamera(false, objHolder, kCameraOrder);
}

void GUIFull3DFx::End() {
  // Comes before FreeAll, which destroys the holder that the request was made with.
  if (engine::GameObject* holder = m_ObjParEmpty.Get(); holder && GGameCameraManager::IsSafe())
    GGameCameraManager::Get()->RestoreCameraStete(holder);
  FreeAll();
}

engine::GameObject* GUIFull3DFx::StartScene(const std::string& path) {
  engine::GameObject* holder = engine::GameObject::Create("ObjParEmpty");
  m_ObjParEmpty.Reset(holder);
  engine::GameObject* obj = Alloc(path, holder);
  if (!obj) {
    GLog::LogWarning("TargetObj is Null");
    return nullptr;
  }
  holder->transform()->SetPosition(m_FixedPos);
  m_Objects.emplace_back(obj);
  return obj;
}

void GUIFull3DFx::EndScene() { FreeAll(); }

void GUIFull3DFx::FreeAll() {
  if (GGlobalPool::IsSafe()) {
    GGlobalPool* pool = GGlobalPool::Get();
    // Pooled instances go back before their holders are destroyed, or they would be destroyed
    // along with them.
    for (const auto& ref : m_Objects)
      if (engine::GameObject* go = ref.Get()) pool->FreeItem(go);
    if (engine::GameObject* cam = m_Cam.Get()) pool->FreeItem(cam);
  }
  m_Objects.clear();
  for (auto* holder : {&m_CamParEmpty, &m_ObjParEmpty})
    if (engine::GameObject* go = holder->Get()) engine::Object::Destroy(go);
  m_Cam.Reset();
}
