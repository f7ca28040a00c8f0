// Mesh tools and small scene components: the combiner's merged meshes per
// material and lightmap (counts, 32-bit indices, baked lightmap coordinates,
// mirrored sources, retired sources), template lightmaps joining the scene's
// table, the circle-shadow and cinematic-shadow components and the motion
// components.

#include <gtest/gtest.h>

#include "engine/Asset.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "presentation/rendering/CircleShadowLookAt.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "presentation/rendering/GShadowByCinematic.h"
#include "presentation/rendering/MeshBillboard.h"
#include "presentation/rendering/MeshCombine.h"
#include "presentation/rendering/MeshShaker.h"
#include "presentation/rendering/MeshTerrainPaint.h"
#include "presentation/rendering/PrefabLightmapData.h"
#include "support/EngineTest.h"

namespace {

using engine::Material;
using engine::Vector3;

// A unit quad in the x-y plane: 4 vertices, 2 triangles, lightmap coordinates 0..1.
std::shared_ptr<engine::Mesh> Quad(int subMeshes = 1) {
  auto m = std::make_shared<engine::Mesh>();
  m->name = "Quad";
  // In this order the triangle 0, 1, 2 faces negative z. The mirroring test relies on that
  // direction.
  m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  m->SetUV2({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  m->SetSubMeshCount(subMeshes);
  // Each submesh gets the same six indices, so the index count shows how many submeshes went into
  // a merge.
  for (int s = 0; s < subMeshes; ++s) m->SetTriangles({0, 1, 2, 0, 2, 3}, s);
  return m;
}

// Builds a small hierarchy under an inactive root that carries the combiner. A test adds its
// pieces, activates the root and steps one frame, after which the merged meshes are found either
// on the combiner itself or in children named "Combined mesh". MakeCombiner has to run before
// AddPiece and Merged, since both work on m_root.
class MeshToolsTest : public testsupport::EngineTest {
 protected:
  MeshCombine* MakeCombiner() {
    m_root = engine::GameObject::Create("Props");
    m_root->SetActive(false);
    // The offset separates world space from the combiner's space. Vertices merged in world space
    // would be 10 too far along x.
    m_root->transform()->SetPosition({10, 0, 0});
    return m_root->AddComponent<MeshCombine>();
  }
  // The default mesh is built anew for each call, so two pieces do not share one when their
  // lightmap coordinates are baked. The scale and offset halve the coordinates and shift them by
  // 0.25 in u.
  engine::MeshRenderer* AddPiece(const char* name, const Vector3& pos, const std::shared_ptr<Material>& mat,
                                 int lightmap = 0, std::shared_ptr<engine::Mesh> mesh = Quad()) {
    auto* go = engine::GameObject::Create(name, m_root->transform());
    go->transform()->SetLocalPosition(pos);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(mat);
    r->lightmapIndex = lightmap;
    r->lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0};
    return r;
  }
  // Looks at direct children only and matches the object name "Combined mesh". The mesh asset is
  // spelled "Combined Mesh", so the two strings are not interchangeable.
  std::vector<engine::GameObject*> Merged() const {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : m_root->transform()->children())
      if (t->gameObject()->GetName() == "Combined mesh") out.push_back(t->gameObject());
    return out;
  }

  engine::GameObject* m_root = nullptr;
  std::shared_ptr<Material> m_stone = std::make_shared<Material>(engine::Shader::Find("Tulvo/Environment/Stone"));
  std::shared_ptr<Material> m_wood = std::make_shared<Material>(engine::Shader::Find("Tulvo/Environment/Wood"));
};

// With a single group no child is needed: the combiner's own object receives the filter and the
// renderer.
TEST_F(MeshToolsTest, OneMaterialInOneLightmapMergesOntoTheCombinerWithBakedLightmapCoordinates) {
  MeshCombine* combiner = MakeCombiner();
  AddPiece("A", {0, 0, 0}, m_stone);
  AddPiece("B", {2, 0, 0}, m_stone);
  AddPiece("C", {0, 0, 3}, m_stone);
  m_root->SetActive(true);
  Step();
  auto* filter = combiner->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  const engine::Mesh& merged = *filter->sharedMesh();
  EXPECT_EQ(merged.name, "Combined Mesh");
  // Three quads of 4 vertices and 6 indices make 12 vertices and 18 indices.
  EXPECT_EQ(merged.vertexCount(), 12);
  EXPECT_EQ(merged.subMeshCount(), 1);
  EXPECT_EQ(merged.GetTriangles(0).size(), 18u);
  EXPECT_EQ(merged.indexFormat(), engine::IndexFormat::UInt32);
  // B is the second source, so its vertices start at 4. Its corner (1, 1, 0) moved by (2, 0, 0)
  // gives (3, 1, 0), without the root's 10.
  EXPECT_EQ(merged.vertices()[4 + 2], Vector3(3, 1, 0));  // B's corner, in the combiner's space
  EXPECT_EQ(merged.uv2()[2], engine::Vector2(0.75f, 0.5f));  // (1, 1) × 0.5 + (0.25, 0)
  auto* renderer = combiner->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(renderer->sharedMaterial(), m_stone);
  EXPECT_EQ(renderer->lightmapIndex, 0);
  EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::Off);
  EXPECT_TRUE(Merged().empty());
  EXPECT_EQ(m_root->transform()->childCount(), 0);  // the sources are gone at the frame's end
}

TEST_F(MeshToolsTest, MaterialsAndLightmapsEachGetACombinedChild) {
  MeshCombine* combiner = MakeCombiner();
  // Keeps the sources alive, so the test can look at what happened to their renderers.
  combiner->destroyAfterOptimized = false;
  m_root->SetLayer(7);
  AddPiece("A", {0, 0, 0}, m_stone, 0);
  AddPiece("B", {1, 0, 0}, m_stone, 1);
  AddPiece("C", {2, 0, 0}, m_wood, 1);
  // Shares material and lightmap with C. If it were merged by mistake, the wood group would have 8
  // vertices instead of 4.
  auto* off = AddPiece("Off", {3, 0, 0}, m_wood, 1);
  off->SetEnabled(false);
  m_root->SetActive(true);
  Step();
  const auto merged = Merged();
  ASSERT_EQ(merged.size(), 3u);  // stone in 0, stone in 1, wood in 1
  std::vector<std::pair<int, int>> groups;  // lightmap, vertices
  for (auto* go : merged) {
    // The children take over the root's layer. A newly made object would not be on layer 7 by
    // itself.
    EXPECT_EQ(go->layer(), 7);
    groups.emplace_back(go->GetComponent<engine::MeshRenderer>()->lightmapIndex,
                        go->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount());
  }
  // Grouping is by material and lightmap together: stone is split over two lightmaps, and lightmap
  // 1 is split over two materials. The comparison also fixes the order of the children.
  EXPECT_EQ(groups, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {1, 4}}));
  // Kept sources are only hidden; the disabled one is neither merged nor
  // retired, but its lightmap coordinates were baked all the same.
  for (const char* name : {"A", "B", "C"})
    EXPECT_FALSE(m_root->transform()->Find(name)->gameObject()->GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_EQ(off->GetComponent<engine::MeshFilter>()->mesh()->uv2()[2], engine::Vector2(0.75f, 0.5f));
}

TEST_F(MeshToolsTest, AMirroredSourceIsMergedWithItsWindingReversed) {
  MeshCombine* combiner = MakeCombiner();
  auto* mirrored = AddPiece("Mirrored", {0, 0, 0}, m_stone);
  // One negative axis turns every triangle of the piece around. Without a correction in the merge,
  // the piece would be seen from behind.
  mirrored->transform()->SetLocalScale({-1, 1, 1});
  m_root->SetActive(true);
  Step();
  const engine::Mesh& merged = *combiner->GetComponent<engine::MeshFilter>()->sharedMesh();
  // The source indices are 0, 1, 2 and 0, 2, 3. Swapping the first two of each triangle gives 1,
  // 0, 2 and 2, 0, 3.
  EXPECT_EQ(merged.GetTriangles(0), (std::vector<uint32_t>{1, 0, 2, 2, 0, 3}));
  // Seen through the mirror the reversed triangle faces the way the original did.
  const Vector3 a = merged.vertices()[1], b = merged.vertices()[0], c = merged.vertices()[2];
  // With x mirrored the corners are a = (0, 1), b = (0, 0) and c = (-1, 1), so the cross product's
  // z is -1. The unmirrored quad has the same sign.
  EXPECT_LT(Vector3::Cross(b - a, c - a).z, 0);
}

TEST_F(MeshToolsTest, OnlySubMeshesWithAMaterialAreMergedAndALateCombinerStillRunsInItsStartFrame) {
  MeshCombine* combiner = MakeCombiner();
  // Even with this flag off, a single Step is enough for the merge to be finished.
  combiner->combineOnStart = false;
  auto* three = AddPiece("Three", {0, 0, 0}, m_stone, 0, Quad(3));
  // Three submeshes but two materials: the third has nothing to be drawn with and is left out.
  // Each of the two merged meshes then holds one submesh's 6 indices.
  three->SetSharedMaterials({m_stone, m_wood});
  m_root->SetActive(true);
  Step();
  const auto merged = Merged();
  ASSERT_EQ(merged.size(), 2u);
  for (auto* go : merged) EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh()->GetTriangles(0).size(), 6u);
}

TEST_F(MeshToolsTest, TemplateLightmapsJoinTheSceneTableOnceAndPointRenderersAtTheirEntries) {
  auto sceneMap = std::make_shared<engine::Texture>();
  auto own = std::make_shared<engine::Texture>();
  // The scene's table starts with one entry, so an added lightmap lands at index 1.
  engine::LightmapSettings::SetLightmaps({{sceneMap, nullptr}});
  auto load = [&] {
    auto* go = engine::GameObject::Create("RaidBackground");
    go->SetActive(false);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto* data = go->AddComponent<PrefabLightmapData>();
    // Lists a lightmap new to the scene, one the scene already has, and a null. Only the first may
    // make the table grow.
    data->m_Lightmaps = {own, sceneMap, nullptr};
    // The indices refer to the template's own list and must be translated to the scene's table.
    // The same renderer appears twice, so the later entry wins: local 1 is sceneMap, which is
    // entry 0 in the table. The entry without a renderer must be skipped.
    data->m_RendererInfo = {{r, 0, {1, 1, 0.5f, 0}}, {r, 1, {1, 1, 0, 0}}, {nullptr, 0, {}}};
    go->SetActive(true);
    Step();
    return r;
  };
  // The first load adds the template's lightmap; the second has to find it there instead of adding
  // it again.
  load();
  engine::MeshRenderer* second = load();
  const auto& table = engine::LightmapSettings::lightmaps();
  ASSERT_EQ(table.size(), 2u);  // the scene's own, then the template's, added once
  EXPECT_EQ(table[1].lightmapColor, own);
  EXPECT_EQ(second->lightmapIndex, 0);  // the last entry names the scene's existing lightmap
  EXPECT_EQ(second->lightmapScaleOffset, engine::Vector4(1, 1, 0, 0));

  // Without renderer entries nothing would point at the lightmap, and the table keeps its size.
  auto* empty = engine::GameObject::Create("NoRenderers")->AddComponent<PrefabLightmapData>();
  empty->m_Lightmaps = {std::make_shared<engine::Texture>()};
  Step();
  EXPECT_EQ(engine::LightmapSettings::lightmaps().size(), 2u);
}

TEST_F(MeshToolsTest, CircleShadowsTakeTheEnvironmentYawAndCinematicShadowsFollowTheHeight) {
  // Written straight to the static member, so the component is tested without an environment in
  // the scene.
  GEnvironmentSetting::staticCircleShadowDirection = 135;
  auto* circle = engine::GameObject::Create("Circle");
  // The shadow lies flat with a pitch of 90 degrees. The component may change the yaw but has to
  // keep this pitch.
  circle->transform()->SetEulerAngles({90, 0, 0});
  circle->AddComponent<CircleShadowLookAt>();
  Step();
  EXPECT_NEAR(circle->transform()->eulerAngles().x, 90, 1e-2);
  // Reads the component's own angle, because at a pitch of 90 degrees yaw and roll turn about the
  // same axis and the transform's Euler angles cannot tell them apart.
  EXPECT_NEAR(circle->GetComponent<CircleShadowLookAt>()->angle.y, 135, 1e-3);

  auto* actor = engine::GameObject::Create("Actor");
  // Inactive until the shadow object is assigned, so that the component already has it when it is
  // enabled.
  actor->SetActive(false);
  auto* shadowObj = engine::GameObject::Create("ActorShadow");
  shadowObj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(engine::Shader::Find("Circle")));
  shadowObj->SetActive(false);
  auto* cinematic = actor->AddComponent<GShadowByCinematic>();
  cinematic->m_CircleShadow = shadowObj;
  actor->transform()->SetPosition({0, 2, 0});
  actor->SetActive(true);
  Step();
  EXPECT_TRUE(shadowObj->activeSelf());
  EXPECT_FLOAT_EQ(cinematic->m_ShadowMaterial->GetFloat("_PlaneHeight"), 2);
  // The plane height is updated per frame from the actor's y, so moving the actor is enough and
  // nothing has to be called.
  actor->transform()->SetPosition({0, 3.5f, 0});
  Step();
  EXPECT_FLOAT_EQ(cinematic->m_ShadowMaterial->GetFloat("_PlaneHeight"), 3.5f);
}

TEST_F(MeshToolsTest, MotionComponentsShakeFaceTheCameraWithoutRollAndMeasureMeshes) {
  auto* bob = engine::GameObject::Create("Bob")->AddComponent<MeshShaker>();
  bob->Speed = 1;
  std::vector<float> heights;
  for (int i = 0; i < 4; ++i) {
    // At speed 1 a frame of half a second moves the object by 0.5.
    Step(1, 0.5f);
    heights.push_back(bob->transform()->localPosition().y);
  }
  EXPECT_EQ(heights, (std::vector<float>{-0.5f, 0.0f, -0.5f, 0.0f}));  // height 0: down and up in turn

  auto* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  // From here the viewing direction is parallel to the up axis, the case in which a plain look-at
  // has no defined roll.
  cam->transform()->SetPosition({0, 10, 0});  // straight above
  auto* board = engine::GameObject::Create("Board");
  board->AddComponent<MeshBillboard>();
  Step();
  EXPECT_NEAR(board->transform()->eulerAngles().z, 0, 1e-3);

  auto* paint = engine::GameObject::Create("Terrain")->AddComponent<MeshTerrainPaint>();
  // Without a mesh filter the size is zero rather than an error.
  EXPECT_EQ(paint->getSizeOfMesh(), engine::Vector2(0, 0));
  paint->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(Quad());
  EXPECT_EQ(paint->getSizeOfMesh(), engine::Vector2(1, 1));
}

}  // namespace
