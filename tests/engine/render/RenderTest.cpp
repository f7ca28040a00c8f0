/*
 * Checks the render layer through its public calls: materials and shader globals, renderers and
 * mesh filters that copy shared assets on first use, pooled render textures, the list of blits,
 * mesh building and the OBJ reader. Much of the state is reached through static calls (Shader,
 * LightmapSettings, RenderTexture, Graphics, QualitySettings), so the order of calls within a test
 * matters: counts and tables carry over from one line to the next. The fixture's m_engine supplies
 * the scenes and settings, and Step() moves on a frame. The OBJ cases need no engine and use plain
 * TEST.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ObjFile.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
std::shared_ptr<Material> MakeMaterial(const std::string& shader, const std::string& name) {
  auto m = std::make_shared<Material>(Shader::Find(shader));
  m->name = name;
  return m;
}

// A unit square at y = 0 (two triangles) and a triangle at y = 1 in a second sub-mesh.
std::shared_ptr<Mesh> TwoFaces() {
  auto m = std::make_shared<Mesh>();
  // Vertices 0 to 3 are the square and 4 to 6 the raised triangle. The sub-meshes share no vertex,
  // so a test can tell by index alone which piece a vertex came from.
  m->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}});
  m->SetUV2({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {1, 0}, {1, 1}});
  // Comes before the SetTriangles calls because a sub-mesh index outside the count is refused, and
  // after SetVertices because indices are checked against the vertex list.
  m->SetSubMeshCount(2);
  m->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  m->SetTriangles({4, 5, 6}, 1);
  return m;
}
}  // namespace

class RenderTest : public testsupport::EngineTest {};

TEST_F(RenderTest, MaterialsKeepPropertiesKeywordsAndQueues) {
  auto shader = Shader::Find("Tulvo/FX/Additive");
  shader->renderQueue = 3000;
  Material m(shader);
  EXPECT_EQ(m.renderQueue(), 3000);
  // Until now the material answered with its shader's queue; its own value takes precedence from
  // here on.
  m.SetRenderQueue(3100);
  EXPECT_EQ(m.renderQueue(), 3100);
  m.SetInt("_colCount", 4);
  m.SetFloat("_fps", 12.5f);
  m.SetColor("_TintColor", Color(1, 0.5f, 0, 0.25f));
  m.SetTextureOffset("_MainTex", {0.5f, 0});
  // Numbers can be read as either type: the int 4 comes back as 4.0, and the float 12.5 read as an
  // int loses its fraction and gives 12.
  EXPECT_EQ(m.GetFloat("_colCount"), 4.0f);
  EXPECT_EQ(m.GetInt("_fps"), 12);
  EXPECT_EQ(m.GetVector("_TintColor"), Vector4(1, 0.5f, 0, 0.25f));
  // Setting an offset alone must leave the scale at its default of one, otherwise the texture
  // would collapse.
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
  EXPECT_TRUE(m.HasProperty("_fps"));
  EXPECT_FALSE(m.HasProperty("_Missing"));
  // Reading a property that was never set gives zero and is not an error, so callers that must
  // tell the two apart need HasProperty.
  EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
  m.EnableKeyword("FOG_ON");
  m.EnableKeyword("GHOST");
  m.DisableKeyword("GHOST");
  EXPECT_EQ(m.shaderKeywords(), (std::vector<std::string>{"FOG_ON"}));
  // A copy starts equal and then goes its own way.
  Material copy(m);
  copy.SetFloat("_fps", 1);
  EXPECT_EQ(copy.GetInt("_colCount"), 4);
  EXPECT_TRUE(copy.IsKeywordEnabled("FOG_ON"));
  EXPECT_EQ(m.GetFloat("_fps"), 12.5f);
  // Lookup by name hands back the same shader object, which is why the queue set at the top of
  // this test reaches materials made elsewhere from that name.
  EXPECT_EQ(Shader::Find("Tulvo/FX/Additive"), shader);
  EXPECT_EQ(Shader::Find(""), nullptr);
}

TEST_F(RenderTest, GlobalShaderValuesOutliveSceneLoads) {
  Shader::SetGlobalFloat("GLightCount", 3);
  Shader::SetGlobalColor("GAmbientColor", Color(0.2f, 0.3f, 0.4f, 1));
  // A pure translation, so sending the origin through the stored matrix gives back (1, 2, 3) and
  // proves that the translation part survived.
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), Vector3::one());
  Shader::SetGlobalMatrix("_Light", m);
  Shader::EnableKeyword("KAVRA_FOG_ON");
  auto& scenes = m_engine->scenes();
  scenes.RegisterBuilder("Field", [](Scene&) {});
  // Loaded without a mode, which replaces the current scene. An additive load would be a weaker
  // check, since it leaves the old scene in place.
  ASSERT_TRUE(scenes.LoadScene("Field"));
  EXPECT_EQ(Shader::GetGlobalInt("GLightCount"), 3);
  EXPECT_EQ(Shader::GetGlobalColor("GAmbientColor"), Color(0.2f, 0.3f, 0.4f, 1));
  EXPECT_EQ(Shader::GetGlobalMatrix("_Light").MultiplyPoint3x4(Vector3::zero()), Vector3(1, 2, 3));
  EXPECT_TRUE(Shader::IsKeywordEnabled("KAVRA_FOG_ON"));
  // Because global keywords outlive the scene, loading another one does not switch them off; it
  // takes an explicit call.
  Shader::DisableKeyword("KAVRA_FOG_ON");
  EXPECT_FALSE(Shader::IsKeywordEnabled("KAVRA_FOG_ON"));
  EXPECT_EQ(Shader::GetGlobalVector("_Unset"), Vector4());
  EXPECT_EQ(Shader::GetGlobalTexture("_Unset"), nullptr);
}

TEST_F(RenderTest, RenderersHandOutTheirOwnMaterialCopiesOnce) {
  auto shared = MakeMaterial("Tulvo/Environment/Base", "Rock");
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterials({shared, nullptr});
  b->SetSharedMaterial(shared);
  // The first call copies the material in slot 0 and puts the copy into that slot. From then on
  // both material() and sharedMaterial() return the copy, so reading sharedMaterial() afterwards
  // no longer finds the shared asset.
  auto own = a->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name, "Rock (Instance)");
  EXPECT_EQ(a->material(), own);                 // once
  EXPECT_EQ(a->sharedMaterial(), own);           // the copy now stands in the slot
  EXPECT_EQ(a->materials()[1], nullptr);         // empty slots stay empty
  own->SetFloat("_FadeMode", 1);
  EXPECT_EQ(shared->GetFloat("_FadeMode"), 0.0f);  // others keep the shared one
  EXPECT_EQ(b->sharedMaterial(), shared);
  auto mine = MakeMaterial("Tulvo/Environment/Base", "Mine");
  b->SetMaterial(mine);
  EXPECT_EQ(b->material(), mine);  // set as the renderer's own: not copied again
  EXPECT_EQ(a->lightmapIndex, LightmapSettings::kNoLightmap);
  // Scale (1, 1) and offset (0, 0): lightmap coordinates pass through unchanged by default.
  EXPECT_EQ(a->lightmapScaleOffset, Vector4(1, 1, 0, 0));
}

TEST_F(RenderTest, RendererBoundsFollowTheirObjectInWorldSpace) {
  auto mesh = std::make_shared<Mesh>();
  // Local extents are 4 along x, 2 along y and 1 along z. They all differ, so a swapped axis would
  // show in the result.
  mesh->SetVertices({{0, 0, 0}, {4, 0, 0}, {4, 2, 1}});
  auto* go = GameObject::Create("r");
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* r = go->AddComponent<MeshRenderer>();
  go->transform()->SetPosition({10, 0, 0});
  go->transform()->SetEulerAngles({0, 90, 0});  // x turns to -z
  const Bounds b = r->bounds();
  // The turn sends local x 0..4 to z 0..-4 and local z 0..1 to x 0..1. With the position added, x
  // runs from 10 to 11 and z from -4 to 0, while y is untouched.
  EXPECT_EQ(b.min(), Vector3(10, 0, -4));
  EXPECT_EQ(b.max(), Vector3(11, 2, 0));
  // Without a mesh: a point at the object.
  auto* empty = GameObject::Create("e")->AddComponent<MeshRenderer>();
  empty->transform()->SetPosition({1, 2, 3});
  EXPECT_EQ(empty->bounds().center, Vector3(1, 2, 3));
  EXPECT_EQ(empty->bounds().size(), Vector3::zero());
}

TEST_F(RenderTest, TheLightmapTableBelongsToTheLoadedScene) {
  auto tex = std::make_shared<Texture>();
  LightmapSettings::SetLightmaps({{tex, nullptr}});
  ASSERT_EQ(LightmapSettings::lightmaps().size(), 1u);
  auto& scenes = m_engine->scenes();
  scenes.RegisterBuilder("Menu", [](Scene&) {});
  scenes.RegisterBuilder("Field", [](Scene&) {});
  // An additive load keeps the open scene, and the table with it; the replacing load further down
  // empties it.
  ASSERT_TRUE(scenes.LoadScene("Menu", LoadSceneMode::Additive));
  EXPECT_EQ(LightmapSettings::lightmaps().size(), 1u);
  ASSERT_TRUE(scenes.LoadScene("Field"));
  EXPECT_TRUE(LightmapSettings::lightmaps().empty());
}

TEST_F(RenderTest, TemporaryRenderTexturesComeBackToThePool) {
  auto a = RenderTexture::GetTemporary(256, 256);
  auto b = RenderTexture::GetTemporary(256, 256);
  EXPECT_NE(a, b);
  EXPECT_EQ(RenderTexture::temporaryInUse(), 2);
  EXPECT_TRUE(a->isPowerOfTwo);
  RenderTexture::ReleaseTemporary(a);
  RenderTexture::ReleaseTemporary(a);  // twice: ignored
  // Null is accepted and leaves the count alone, so cleanup code need not test for it.
  RenderTexture::ReleaseTemporary(nullptr);
  EXPECT_EQ(RenderTexture::temporaryInUse(), 1);
  // The count goes from 1 back to 2 here, since a is taken out again. The next request differs in
  // width, cannot reuse a texture and makes it 3, the number expected at the end.
  EXPECT_EQ(RenderTexture::GetTemporary(256, 256), a);  // same description: reused
  EXPECT_NE(RenderTexture::GetTemporary(128, 256), a);
  auto own = std::make_shared<RenderTexture>(64, 64, 0);
  RenderTexture::ReleaseTemporary(own);  // not from the pool: ignored
  EXPECT_EQ(RenderTexture::temporaryInUse(), 3);
}

TEST_F(RenderTest, BlitsAreRecordedWithTheMaterialAsItWasThenForOneFrame) {
  Material blur(Shader::Find("Hidden/Blur"));
  auto src = RenderTexture::GetTemporary(64, 64);
  auto dst = RenderTexture::GetTemporary(32, 32);
  for (int i = 0; i < 2; ++i) {
    // The same material object is changed between the two blits. If a record kept a reference
    // instead of a copy, both would show the last value, 1.
    blur.SetVector("_Parameter", Vector4(static_cast<float>(i), 0, 0, 0));
    Graphics::Blit(src, dst, blur, 1 + i);
  }
  // A null destination with no material: the record keeps the null and leaves its optional
  // material empty.
  Graphics::Blit(dst, nullptr);
  const auto& blits = Graphics::blits();
  ASSERT_EQ(blits.size(), 3u);
  EXPECT_EQ(blits[0].material->GetVector("_Parameter").x, 0.0f);
  EXPECT_EQ(blits[1].material->GetVector("_Parameter").x, 1.0f);
  EXPECT_EQ(blits[1].pass, 2);
  EXPECT_FALSE(blits[2].material.has_value());
  EXPECT_EQ(blits[2].destination, nullptr);
  // The next frame starts a new list, so the blit that follows is the sole entry and not the
  // fourth.
  Step();
  Graphics::Blit(src, dst);
  EXPECT_EQ(Graphics::blits().size(), 1u);
}

TEST_F(RenderTest, DeviceAnswersAndQualityComeFromTheSettings) {
  EXPECT_TRUE(SystemInfo::supportsImageEffects());
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf));
  EXPECT_FALSE(SystemInfo::supportsComputeShaders());
  // A reference to the live settings. SystemInfo reads them at each call, so the changes below
  // show at once without a restart.
  auto& g = m_engine->settings().graphics;
  g.halfFloatTextures = false;
  g.shaderLevel = 50;
  g.computeShaders = true;
  EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf));
  // Turning off half-float textures rules out the half format alone; turning off render textures
  // altogether, as done below, refuses the default format too.
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::Default));
  EXPECT_EQ(SystemInfo::graphicsShaderLevel(), 50);
  g.renderTextures = false;
  EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::Default));
  EXPECT_EQ(Screen::dpi(), 320.0f);
  EXPECT_EQ(QualitySettings::pixelLightCount(), 4);
  QualitySettings::SetPixelLightCount(2);
  EXPECT_EQ(QualitySettings::pixelLightCount(), 2);
}

TEST_F(RenderTest, MeshesCheckTheirTrianglesAndRecalculateNormals) {
  EnableLog();
  auto m = TwoFaces();
  // Three ways to be refused: index 9 with seven vertices (0 to 6), a count that is not a multiple
  // of three, and sub-mesh 5 of two. A refused call returns false and keeps the old triangles.
  EXPECT_FALSE(m->SetTriangles({0, 1, 9}, 0));
  EXPECT_FALSE(m->SetTriangles({0, 1}, 0));
  EXPECT_FALSE(m->SetTriangles({0, 1, 2}, 5));
  EXPECT_EQ(m->GetTriangles(0).size(), 6u);  // unchanged
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "beyond the vertex list"));
  m->RecalculateNormals();
  EXPECT_EQ(m->normals()[0], Vector3(0, 1, 0));   // (b − a) × (c − a) of the first face
  EXPECT_EQ(m->normals()[4], Vector3(0, -1, 0));  // the second winds the other way
  EXPECT_EQ(m->bounds().max(), Vector3(1, 1, 1));
  EXPECT_EQ(m->triangles().size(), 9u);
  // Seven vertices fit 16-bit indices. A combined mesh uses 32-bit ones even when it is small.
  EXPECT_EQ(m->indexFormat(), IndexFormat::UInt16);
}

TEST_F(RenderTest, CombiningMovesPiecesAndRenumbersTheirTriangles) {
  auto faces = TwoFaces();
  auto plain = std::make_shared<Mesh>();
  plain->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  // Listed as 0, 2, 1 and not in rising order, so the combined result shows that winding is kept
  // when the indices are shifted.
  plain->SetTriangles({0, 2, 1});
  plain->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
  // Each piece names a mesh, one of its sub-meshes and the matrix that places it. The last two
  // cannot be used and must add neither vertices nor triangles.
  std::vector<CombineInstance> pieces = {
      {faces, 1, Matrix4x4::TRS({10, 0, 0}, Quaternion::identity(), Vector3::one())},
      {plain, 0, Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2})},
      {faces, 7, Matrix4x4::identity()},  // no such sub-mesh: left out
      {nullptr, 0, Matrix4x4::identity()},
  };
  auto out = Mesh::Combine(pieces);
  EXPECT_EQ(out->name, "Combined Mesh");
  EXPECT_EQ(out->indexFormat(), IndexFormat::UInt32);
  EXPECT_EQ(out->subMeshCount(), 1);
  // The first piece uses sub-mesh 1 alone, yet brings all seven vertices of its mesh. The second
  // brings three, and the two unusable pieces none.
  EXPECT_EQ(out->vertexCount(), 7 + 3);
  // The first piece starts at vertex 0 and keeps 4, 5, 6. The second starts at 7, so 0, 2, 1
  // become 7, 9, 8.
  EXPECT_EQ(out->GetTriangles(0), (std::vector<uint32_t>{4, 5, 6, 7, 9, 8}));
  EXPECT_EQ(out->vertices()[4], Vector3(10, 1, 0));
  EXPECT_EQ(out->vertices()[8], Vector3(0, 7, 0));  // (1,0,0) scaled 2, turned 90° about z
  EXPECT_EQ(out->normals()[8], Vector3(-1, 0, 0));  // turned with the piece, unit length
  EXPECT_EQ(out->normals()[0], Vector3::zero());    // the piece had none
  EXPECT_EQ(out->uv2()[6], Vector2(1, 1));
  // Vertex 9 belongs to the piece without a second UV set. Its entries are filled with zeros so
  // that the array still has one per vertex.
  EXPECT_EQ(out->uv2()[9], Vector2(0, 0));
}

TEST_F(RenderTest, AMeshFilterHandsOutItsOwnCopy) {
  auto shared = TwoFaces();
  shared->name = "Rock";
  auto* f = GameObject::Create("f")->AddComponent<MeshFilter>();
  f->SetSharedMesh(shared);
  auto own = f->mesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name, "Rock Instance");
  EXPECT_EQ(f->mesh(), own);
  // Clearing the coordinates of the copy must not reach the shared mesh, which keeps its seven.
  own->SetUV2({});
  EXPECT_EQ(shared->uv2().size(), 7u);
}

TEST_F(RenderTest, SkinnedMeshesRebindTheirBones) {
  auto* body = GameObject::Create("body");
  auto* pelvis = GameObject::Create("Bip001 Pelvis", body->transform());
  auto* spine = GameObject::Create("Bip001 Spine", pelvis->transform());
  auto* piece = GameObject::Create("armor")->AddComponent<SkinnedMeshRenderer>();
  // Same name as the body's spine but outside its hierarchy, so only a lookup by path beneath the
  // body finds the right one.
  auto* oldSpine = GameObject::Create("Bip001 Spine");
  piece->SetBones({oldSpine->transform()});
  // Bound again to the body's bones of the same names.
  std::vector<Transform*> bones;
  for (Transform* b : piece->bones()) bones.push_back(body->transform()->Find("Bip001 Pelvis/" + b->GetName()));
  piece->SetBones(bones);
  piece->rootBone = pelvis->transform();
  ASSERT_EQ(piece->boneCount(), 1);
  EXPECT_EQ(piece->bones()[0], spine->transform());
  piece->sharedMesh = TwoFaces();
  pelvis->transform()->SetPosition({5, 0, 0});
  // The mesh spans 0 to 1 on each axis, so its centre is (0.5, 0.5, 0.5). It is placed by the root
  // bone at x = 5, not by the renderer's own object.
  EXPECT_EQ(piece->bounds().center, Vector3(5.5f, 0.5f, 0.5f));
  Object::DestroyImmediate(spine);
  // The slot of a destroyed bone reads as null, so code walking the bones has to expect gaps.
  EXPECT_EQ(piece->bones()[0], nullptr);
}

TEST(ObjFileTest, ReadsFacesSubMeshesAndTextureCoordinates) {
  // Negative indices count back from the newest position: with four read, -4, -2 and -1 mean the
  // first, third and fourth. The usemtl line opens the second sub-mesh, and the last line ends in
  // \r\n to check that the carriage return is not taken as part of a number.
  const char* text =
      "# a quad and a triangle\n"
      "v 0 0 0\nv 0 0 1\nv 1 0 1\nv 1 0 0\n"
      "vt 0 0\nvt 1 1\n"
      "f 1/1 2/2 3/2 4/1\n"
      "usemtl stone\n"
      "f -4 -2 -1\r\n";
  std::string error;
  auto m = ObjFile::Read(text, &error);
  ASSERT_NE(m, nullptr) << error;
  ASSERT_EQ(m->subMeshCount(), 2);
  EXPECT_EQ(m->GetTriangles(0).size(), 6u);  // a fan of two
  EXPECT_EQ(m->GetTriangles(1).size(), 3u);
  // The triangle gives no texture coordinates, but the array still needs one entry per vertex.
  EXPECT_EQ(m->uv().size(), static_cast<size_t>(m->vertexCount()));
  // A round trip: what Write produces must read back with the same vertices in the same order and
  // 6 + 3 indices.
  auto again = ObjFile::Read(ObjFile::Write(*m), &error);
  ASSERT_NE(again, nullptr) << error;
  EXPECT_EQ(again->triangles().size(), 9u);
  EXPECT_EQ(again->vertices(), m->vertices());
}

TEST(ObjFileTest, RefusesWhatItCannotUseWithTheLine) {
  // Pairs of input and expected message. Line numbers start at 1 and name the offending line. The
  // value 1e99 is well formed but too large for a float, and is refused like text that is no
  // number.
  const std::vector<std::pair<const char*, const char*>> bad = {
      {"v 0 0 0\nf 1 2 3\n", "line 2: a face names a missing position"},
      {"v 0 0\n", "line 1: expected three numbers"},
      {"v 0 x 0\n", "line 1: not a number"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/5 2 3\n", "line 4: a face names a missing texture coordinate"},
      {"v 0 0 0\nf 1 1\n", "line 2: a face needs three corners"},
      {"v 1e99 0 0\n", "line 1: not a number"},
  };
  for (const auto& [text, why] : bad) {
    std::string error;
    EXPECT_EQ(ObjFile::Read(text, &error), nullptr) << text;
    // Looks for the message anywhere in the error, so text around it may change without breaking
    // the test.
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}
