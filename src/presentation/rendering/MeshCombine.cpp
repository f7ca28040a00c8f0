/*
 * Combine works in three passes: it collects one piece per submesh under its material and retires
 * the sources, splits each material's pieces by lightmap index, then merges each group into a mesh
 * on a renderer. Pieces carry all that the merge needs, since their source objects may be gone by
 * then. The number of groups, known only after the second pass, decides whether the result goes on
 * this object or on new children.
 */
#include "presentation/rendering/MeshCombine.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using Pieces = std::vector<MeshInstanceWithLightmapIndex>;

// Reverses a mirrored mesh so that its faces point outward again.
void RepairMirror(engine::Mesh& mesh) {
  std::vector<engine::Vector3> normals = mesh.normals();
  for (auto& n : normals) n = n * -1.0f;
  mesh.SetNormals(std::move(normals));
  mesh.RecalculateNormals();
  for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
    std::vector<uint32_t> tris = mesh.GetTriangles(sub);
    // Swapping two corners reverses the winding: triangle 0, 1, 2 becomes 1, 0, 2.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i], tris[i + 1]);
    mesh.SetTriangles(std::move(tris), sub);
  }
}

// Bakes the renderer's lightmap scale and offset into the second texture coordinates.
void BakeLightmapCoordinates(engine::Mesh& mesh, const engine::Vector4& s) {
  std::vector<engine::Vector2> uv2 = mesh.uv2();
  // The merged renderer is given a lightmap index but no scale or offset, so these must already be
  // in the coordinates. With scale (0.5, 0.5) and offset (0.25, 0), the point (1, 1) becomes
  // (0.75, 0.5).
  for (auto& uv : uv2) uv = {uv.x * s.x + s.z, uv.y * s.y + s.w};
  mesh.SetUV2(std::move(uv2));
}

std::shared_ptr<engine::Mesh> Merge(const Pieces& pieces, bool strips) {
  std::vector<engine::CombineInstance> parts;
  parts.reserve(pieces.size());
  for (const auto& p : pieces) parts.push_back(p.inst);
  return engine::Mesh::Combine(parts, strips);
}

}  // namespace

// Merges at once only when combineOnStart is set and there are no frames to wait. Otherwise the
// coroutine counts the frames first: frameToWait 3 suspends three times before Combine.
void MeshCombine::Start() {
  if (combineOnStart && frameToWait == 0) Combine();
  else StartCoroutine(CombineLate());
}

engine::Routine MeshCombine::CombineLate() {
  for (int counter = 0; counter < frameToWait; ++counter) co_await engine::NextFrame{};
  Combine();
}

void MeshCombine::Combine() {
  const engine::Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  // Weak handles: retiring a source may destroy objects that hold later filters.
  std::vector<engine::Ref<engine::MeshFilter>> filters;
  for (engine::MeshFilter* f : gameObject()->GetComponentsInChildren<engine::MeshFilter>()) filters.emplace_back(f);

  // Pieces per material, materials in the order first met (keyed by identity).
  std::vector<std::pair<std::shared_ptr<engine::Material>, Pieces>> byMaterial;
  // Finds the material's list or appends an empty one. The returned reference is good only until
  // the next call, because an append can move the vector's elements; use it at once, as the loop
  // below does.
  auto listOf = [&](const std::shared_ptr<engine::Material>& mat) -> Pieces& {
    for (auto& [m, pieces] : byMaterial)
      if (m == mat) return pieces;
    return byMaterial.emplace_back(mat, Pieces{}).second;
  };

  for (const auto& ref : filters) {
    engine::MeshFilter* filter = ref.Get();
    // Retiring an earlier source can take this filter with it, so both a dead handle and an object
    // already marked for destruction are skipped.
    if (!filter || filter->IsDestroying()) continue;
    engine::MeshRenderer* renderer = filter->GetComponent<engine::MeshRenderer>();
    if (!renderer) continue;
    const engine::Vector3 scale = renderer->transform()->localScale();
    const std::shared_ptr<engine::Mesh> mesh = filter->mesh();
    if (mesh) {
      // A negative product means an odd number of mirrored axes: (-1, 1, 1) is repaired, while
      // (-1, -1, 1) amounts to a rotation and is left alone.
      if (scale.x * scale.y * scale.z < 0) RepairMirror(*mesh);
      BakeLightmapCoordinates(*mesh, renderer->lightmapScaleOffset);
    }
    // A source whose renderer is disabled adds no pieces and is not retired either.
    if (!renderer->enabled() || !mesh) continue;
    const auto& materials = renderer->sharedMaterials();
    // Takes vertices from the source's space to the world and then into this object's space, so
    // the merged mesh appears where the sources stood.
    const engine::Matrix4x4 matrix = toLocal * filter->transform()->localToWorldMatrix();
    // Submeshes pair with materials by index, and the shorter list ends the loop: with three
    // submeshes and two materials, submesh 2 is left out.
    for (int sub = 0; sub < mesh->subMeshCount() && static_cast<size_t>(sub) < materials.size(); ++sub) {
      MeshInstanceWithLightmapIndex piece;
      piece.inst = {mesh, sub, matrix};
      piece.LightmapIndex = renderer->lightmapIndex;
      listOf(materials[static_cast<size_t>(sub)]).push_back(std::move(piece));
    }
    engine::GameObject* source = renderer->gameObject();
    if (source == gameObject()) continue;  // the combiner keeps its own object
    if (destroyAfterOptimized) {
      if (combineOnStart) engine::Object::Destroy(source);
      else engine::Object::DestroyImmediate(source);
    } else {
      renderer->SetEnabled(false);
    }
  }

  // Counts material and lightmap pairs over all materials. One material in lightmaps 0 and 1 plus
  // another in lightmap 0 makes 3 groups, hence three children.
  size_t groups = 0;
  std::vector<std::pair<std::shared_ptr<engine::Material>, std::map<int, Pieces>>> grouped;
  for (auto& [mat, pieces] : byMaterial) {
    std::map<int, Pieces> byLightmap;
    for (auto& p : pieces) byLightmap[p.LightmapIndex].push_back(std::move(p));
    groups += byLightmap.size();
    grouped.emplace_back(mat, std::move(byLightmap));
  }

  // Puts one group on the target, reusing a filter and renderer that are already there, as may be
  // the case on the combiner's own object.
  auto dress = [&](engine::GameObject* target, const std::shared_ptr<engine::Material>& mat, int lightmapIndex,
                   const Pieces& pieces) {
    auto* filter = target->GetComponent<engine::MeshFilter>();
    if (!filter) filter = target->AddComponent<engine::MeshFilter>();
    auto* renderer = target->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = target->AddComponent<engine::MeshRenderer>();
    filter->SetMesh(Merge(pieces, generateTriangleStrips));
    renderer->SetSharedMaterial(mat);
    renderer->SetEnabled(true);
    // Has to come after SetMesh, since the collider takes the merged mesh from the filter.
    if (addMeshCollider) target->AddComponent<engine::MeshCollider>()->sharedMesh = filter->sharedMesh();
    renderer->shadowCastingMode = castShadow ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
    renderer->receiveShadows = receiveShadow;
    renderer->lightmapIndex = lightmapIndex;
  };

  for (const auto& [mat, byLightmap] : grouped) {
    for (const auto& [lightmapIndex, pieces] : byLightmap) {
      if (groups == 1) {
        dress(gameObject(), mat, lightmapIndex, pieces);
        continue;
      }
      engine::GameObject* child = engine::GameObject::Create("Combined mesh", transform());
      if (keepLayer) child->SetLayer(gameObject()->layer());
      // The pieces are already in this object's space, so the child needs an identity local
      // transform; any other would shift, turn or scale the merged mesh.
      child->transform()->SetLocalScale(engine::Vector3::one());
      child->transform()->SetLocalRotation(engine::Quaternion::identity());
      child->transform()->SetLocalPosition(engine::Vector3::zero());
      dress(child, mat, lightmapIndex, pieces);
    }
  }
}

void MeshCombine::CallCombineOnAllChilds() {
  // The search also returns this component, which must not combine here.
  for (MeshCombine* other : gameObject()->GetComponentsInChildren<MeshCombine>())
    if (other != this) other->Combine();
  SetEnabled(false);
  combineOnStart = false;
}
