#pragma once
// One skinned mesh of an equipment piece with the bones it was made with, so
// that the piece can be bound to any character and restored before it goes
// back to its pool.

#include <vector>

#include "engine/Object.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

struct GAvatarSkinInfo {
  engine::Ref<engine::SkinnedMeshRenderer> m_SkinnedMesh;
  std::vector<engine::Transform*> m_SourceBoneList;
  engine::Ref<engine::Transform> m_SourceRootBone;
};
