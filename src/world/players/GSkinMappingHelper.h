#pragma once
// The bone map of one character model: bone name -> bone, built from the
// model's child "Root" (its active nodes, "Root" first, depth first; the first
// node of a repeated name stays). Equipment meshes made for the same skeleton
// are bound again to this model's bones by name. Owned by a player's
// equipment control; rebuilt each time the player's model is applied.

#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

class GSkinMappingHelper {
 public:
  // False (with a warning) without a model; true otherwise, with an empty map
  // for a model that has no "Root".
  bool Create(engine::GameObject* targetObj);
  // Empties the map (the model stays known).
  void Destroy() { m_Bones.clear(); }
  bool IsCreate() const;
  // The mesh's bones become the mapped bones of the same names (a missing
  // source bone or name leaves its place empty, with a warning); the root bone
  // the mapped one of rootBoneName when there is one.
  void ChangeBoneInfo(engine::SkinnedMeshRenderer* skinnedMesh, const std::vector<engine::Transform*>& listBone,
                      const std::string& rootBoneName);
  engine::Transform* FindBone(const std::string& boneName) const;
  size_t GetBoneCount() const { return m_Bones.size(); }

 private:
  std::map<std::string, engine::Ref<engine::Transform>> m_Bones;
  engine::Ref<engine::GameObject> m_TargetObj;
};
