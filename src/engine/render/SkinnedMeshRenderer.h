#pragma once
// Draws a mesh bent by a skeleton: the bones are transforms, in the order of
// the mesh's bone weights, and can be bound again (to another skeleton's
// transforms of the same names, say). Bones that are destroyed read as null.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  Ref<Transform> rootBone;
  bool updateWhenOffscreen = false;
  BOOST_DESCRIBE_CLASS(SkinnedMeshRenderer, (Renderer), (sharedMesh, rootBone, updateWhenOffscreen), (), ())

  std::vector<Transform*> bones() const;
  void SetBones(const std::vector<Transform*>& bones);
  void SetBoneRefs(std::vector<Ref<Transform>> bones) { m_bones = std::move(bones); }
  int boneCount() const { return static_cast<int>(m_bones.size()); }

  // The drawn box relative to the root bone (or the object); the mesh's bounds
  // until set.
  void SetLocalBounds(const Bounds& b) {
    m_localBounds = b;
    m_hasLocalBounds = true;
  }

 protected:
  Bounds localBounds() const override;
  const Transform* boundsSpace() const override;

 private:
  std::vector<Ref<Transform>> m_bones;
  Bounds m_localBounds;
  bool m_hasLocalBounds = false;
};

}  // namespace engine
