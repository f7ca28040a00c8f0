/*
 * Rebinds skinned meshes to another model's skeleton by bone name. Create indexes the model's
 * bones and has to run before ChangeBoneInfo, which looks up each source bone's name in that index
 * and hands the matches to the mesh.
 */
#include "world/players/GSkinMappingHelper.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

bool GSkinMappingHelper::Create(engine::GameObject* targetObj) {
  if (!targetObj) {
    GLog::LogWarning("targetObj is null.");
    return false;
  }
  m_TargetObj = engine::Ref<engine::GameObject>(targetObj);
  // Cleared before the search for "Root", so a model without one does not keep the former model's
  // bones.
  m_Bones.clear();
  engine::Transform* root = nullptr;
  // Only direct children are compared, and the first match ends the search.
  for (engine::Transform* child : targetObj->transform()->children())
    if (child->gameObject()->GetName() == "Root") {
      root = child;
      break;
    }
  if (!root) return true;
  root->gameObject()->WalkTree(false, [this](engine::GameObject* go) {
    const std::string& name = go->GetName();
    // emplace leaves an existing entry alone, so the first node of a name wins and later ones only
    // cause the warning.
    if (!m_Bones.emplace(name, engine::Ref<engine::Transform>(go->transform())).second)
      GLog::LogWarning("bone name is duplicate! {0}", name);
    return true;
  });
  return true;
}

// Tells whether a model is known, not whether bones were found: Destroy leaves this answer
// unchanged.
bool GSkinMappingHelper::IsCreate() const { return m_TargetObj.Get() != nullptr; }

void GSkinMappingHelper::ChangeBoneInfo(engine::SkinnedMeshRenderer* skinnedMesh,
                                        const std::vector<engine::Transform*>& listBone,
                                        const std::string& rootBoneName) {
  if (!skinnedMesh) return;
  // Sized like the source list and filled by index, because skin weights refer to bones by
  // position; dropping a missing bone would shift all those after it.
  std::vector<engine::Transform*> bones(listBone.size(), nullptr);
  for (size_t i = 0; i < listBone.size(); ++i) {
    engine::Transform* source = listBone[i];
    if (!source) {
      GLog::LogWarning("bone transfrom is null");
      continue;
    }
    const std::string& name = source->gameObject()->GetName();
    engine::Transform* mapped = FindBone(name);
    if (!mapped) {
      GLog::LogWarning("find bone info fail. {0}", name);
      continue;
    }
    bones[i] = mapped;
  }
  skinnedMesh->SetBones(bones);
  // When the name is not in the map, the mesh keeps the root bone it had.
  if (engine::Transform* root = FindBone(rootBoneName)) skinnedMesh->rootBone = engine::Ref<engine::Transform>(root);
}

engine::Transform* GSkinMappingHelper::FindBone(const std::string& boneName) const {
  auto it = m_Bones.find(boneName);
  return it == m_Bones.end() ? nullptr : it->second.Get();
}
