/*
 * Gives access to the scene's portal manager and creates portals as its children. FindPortal
 * searches that hierarchy on each call, so there is no separate list to keep in step when portals
 * come or go.
 */
#include "world/movement/GPortalAreaMgr.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "world/movement/GPortalArea.h"

GPortalAreaMgr* GPortalAreaMgr::Get() {
  if (!_instance) _instance = engine::GameObject::FindObjectOfType<GPortalAreaMgr>(true);
  if (!_instance) _instance = engine::GameObject::Create("GPortalAreaMgr")->AddComponent<GPortalAreaMgr>();
  return _instance;
}

void GPortalAreaMgr::OnDestroy() {
  // Only the cached instance clears the pointer; destroying a second manager must not drop the one
  // in use.
  if (_instance == this) _instance = nullptr;
}

engine::GameObject* GPortalAreaMgr::AddPortalArea(const engine::Vector3& position) {
  engine::GameObject* go = engine::GameObject::Create("GPortalArea");
  GPortalArea* portal = go->AddComponent<GPortalArea>();
  go->transform()->SetPosition(position);
  go->transform()->SetParent(transform());
  const int layer = engine::LayerMask::NameToLayer("PortalArea");
  if (layer >= 0) go->SetLayer(layer);
  portal->CreateCollisionMesh();
  // The new portal still has MDBIndex 0; the caller binds it to its row through the returned
  // object.
  return go;
}

std::vector<GPortalArea*> GPortalAreaMgr::FindPortal() const {
  return gameObject()->GetComponentsInChildren<GPortalArea>(false);
}
