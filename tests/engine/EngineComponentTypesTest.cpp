/*
 * Builds live objects from JSON object templates and reads their component fields back. The
 * fixture registers two small holder components beside the engine's own, writes asset files under
 * the Resources folder, and parses template text into an ObjectTemplate, which the tests then
 * instantiate. Asset files must be written before the instance that names them is made. Malformed
 * fields are expected to fail the parse with a reason, while an unreadable material file still
 * gives an instance and shows up as a logged warning.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/File.h"
#include "engine/ObjectTemplate.h"
#include "engine/TemplateFields.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/cinema/Cutscene.h"
#include "engine/fx/LightningBoltPath.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// Carries no class description, so its one field has to be registered by hand in SetUp under the
// name the templates use.
struct CurveHolder : Behaviour {
  std::vector<AnimationCurve> curves;
};
// Enumerations with gaps in their values and a long one.
struct EnumHolder : Behaviour {
  // These three members need no Field call in SetUp: the description below lists them, and
  // templates set them by their member names. A new member must join that list before a template
  // can name it.
  DepthTextureMode depth = DepthTextureMode::None;
  WrapMode wrap = WrapMode::Default;
  Ease ease = Ease::Unset;
  BOOST_DESCRIBE_CLASS(EnumHolder, (), (depth, wrap, ease), (), ())
};
}  // namespace

class EngineComponentTypesTest : public testsupport::EngineTest {
 protected:
  // The base set-up runs first. The string passed to RegisterComponent is what a template gives as
  // "type", so it must match the JSON in the tests exactly.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponent<CurveHolder>("CurveHolder").Field("curves", &CurveHolder::curves);
    RegisterComponent<EnumHolder>("EnumHolder");
  }
  // The path is relative to Resources and keeps its extension, while templates leave both out:
  // "Materials/Rock.txt" written here is named as {"$asset": "Materials/Rock"}. The ASSERT ends
  // this helper alone, so after a failed write the test goes on with the failure recorded.
  void WriteResource(const std::string& path, const std::string& text) {
    ASSERT_TRUE(File::WriteAllBytesAtomic(File::Combine(Application::dataPath(), "Resources/" + path), text));
  }
  // Uses EXPECT because an ASSERT cannot return from a function that yields a value. A failed
  // parse therefore hands back null, and callers check for that before they instantiate.
  std::shared_ptr<ObjectTemplate> Parse(const std::string& text) {
    std::string error;
    auto t = ObjectTemplate::Parse(text, "test", &error);
    EXPECT_NE(t, nullptr) << error;
    return t;
  }
};

// One template covers many component types at once, so that references between components, shared
// assets and defaults for omitted fields are checked together on a single instance.
TEST_F(EngineComponentTypesTest, TemplatesMakeThe3DComponentsWithTheirFields) {
  WriteResource("Materials/Rock.txt",
                R"({"name": "Rock", "shader": "Tulvo/Environment/Base", "renderQueue": 2450,
                    "keywords": ["FOG_ON"], "floats": {"_FadeMode": 1}, "colors": {"_TintColor": [1, 0, 0]}})");
  // Faces in this text count vertices from 1, so "f 1 2 3" uses the three "v" lines above it.
  // Triangles in an inline mesh count from 0 instead, as the bad-value cases below show.
  WriteResource("Meshes/Ground.txt", "v 0 0 0\nv 0 0 4\nv 4 0 4\nf 1 2 3\n");
  // The ids 1 and 2 exist for the "$ref" entries of pathList. Id 2 belongs to the child "Tip",
  // which is declared after the component that refers to it, so references have to resolve
  // forwards as well. The two curves use both accepted forms: a bare list of time and value pairs,
  // and an object with keys and a wrap mode.
  auto t = Parse(R"({"root": {"name": "Prop", "id": 1, "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}},
      {"type": "MeshFilter", "fields": {"sharedMesh": {"$asset": "Meshes/Ground"}}},
      {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"$asset": "Materials/Rock"}],
                                          "lightmapIndex": 2, "shadowCastingMode": "Off"}},
      {"type": "MeshCollider"},
      {"type": "Camera", "fields": {"fieldOfView": 33, "rect": [0, 0.1, 1, 0.8], "allowHDR": true}},
      {"type": "Animation", "fields": {"clips": [{"name": "Idle", "length": 1.5, "wrapMode": "Loop"},
                                                 {"name": "Hit", "length": 0.4}],
                                       "playAutomatically": false, "cullingType": "AlwaysAnimate"}},
      {"type": "AudioSource", "fields": {"clip": {"$asset": "Sound/None"}, "volume": 3, "loop": true}},
      {"type": "ParticleSystem", "fields": {"loop": false, "startColor": [0, 1, 0, 0.5]}},
      {"type": "Cutscene", "fields": {"CutsceneID": 12, "IsCinema": true, "Duration": 8}},
      {"type": "LightningBoltPath", "fields": {"pathList": [{"$ref": 1}, {"$ref": 2}], "lifetime": 3}},
      {"type": "CurveHolder", "fields": {"curves": [[[0, 0], [1, 2]], {"keys": [[0, 1, 0, 0]], "postWrapMode": "Loop"}]}}],
    "children": [{"name": "Tip", "id": 2, "position": [0, 0, 5]},
                 {"name": "Twin", "components": [{"type": "MeshRenderer",
                   "fields": {"sharedMaterials": [{"$asset": "Materials/Rock"}, {"shader": "Tulvo/FX/Add"}]}}]}]}})");
  ASSERT_NE(t, nullptr);
  GameObject* go = t->Instantiate();
  ASSERT_NE(go, nullptr);
  auto* box = go->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->center, Vector3(0, 1, 0));
  auto mesh = go->GetComponent<MeshFilter>()->sharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->vertexCount(), 3);
  // The template gives the collider no fields at all, so this mesh cannot have come from the JSON.
  EXPECT_EQ(go->GetComponent<MeshCollider>()->sharedMesh, mesh);  // taken from the filter
  auto* renderer = go->GetComponent<MeshRenderer>();
  auto rock = renderer->sharedMaterial();
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->shader()->name(), "Tulvo/Environment/Base");
  EXPECT_EQ(rock->renderQueue(), 2450);
  EXPECT_TRUE(rock->IsKeywordEnabled("FOG_ON"));
  // The file lists three numbers for the colour; the missing alpha reads as 1.
  EXPECT_EQ(rock->GetColor("_TintColor"), Color(1, 0, 0, 1));
  EXPECT_EQ(renderer->lightmapIndex, 2);
  EXPECT_EQ(renderer->shadowCastingMode, ShadowCastingMode::Off);
  // One material per asset path: the child shares it; an inline material is its own.
  auto* twin = go->transform()->Find("Twin")->gameObject()->GetComponent<MeshRenderer>();
  EXPECT_EQ(twin->sharedMaterials()[0], rock);
  EXPECT_EQ(twin->sharedMaterials()[1]->shader()->name(), "Tulvo/FX/Add");
  auto* cam = go->GetComponent<Camera>();
  EXPECT_EQ(cam->fieldOfView, 33);
  EXPECT_EQ(cam->rect, Rect(0, 0.1f, 1, 0.8f));
  EXPECT_TRUE(cam->allowHDR);
  auto* anim = go->GetComponent<Animation>();
  ASSERT_NE(anim->GetState("Idle"), nullptr);
  EXPECT_EQ(anim->GetState("Idle")->wrapMode, WrapMode::Loop);
  // "Hit" states no wrap mode, and neither does the Animation component, so this checks the
  // default.
  EXPECT_EQ(anim->GetState("Hit")->wrapMode, WrapMode::Once);
  EXPECT_EQ(anim->cullingType, AnimationCullingType::AlwaysAnimate);
  auto* audio = go->GetComponent<AudioSource>();
  EXPECT_EQ(audio->clip, nullptr);  // a missing asset reads as none
  EXPECT_EQ(audio->volume, 1.0f);   // clamped when it woke
  EXPECT_FALSE(go->GetComponent<ParticleSystem>()->loop);
  EXPECT_EQ(go->GetComponent<Cutscene>()->CutsceneID, 12);
  auto* bolt = go->GetComponent<LightningBoltPath>();
  ASSERT_EQ(bolt->pathList.size(), 2u);
  // The second path entry refers to id 2, the child placed at (0, 0, 5), so the point is that
  // object's position.
  EXPECT_EQ(bolt->points()[1], Vector3(0, 0, 5));
  auto& curves = go->GetComponent<CurveHolder>()->curves;
  ASSERT_EQ(curves.size(), 2u);
  // The keys are (0, 0) and (1, 2). Halfway in time the value is 1, whether the curve runs
  // straight or eases evenly at both ends, so the check does not depend on how missing tangents
  // are filled in.
  EXPECT_NEAR(curves[0].Evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_EQ(curves[1].postWrapMode, WrapMode::Loop);
  // A second instance shares the mesh of the asset too.
  EXPECT_EQ(t->Instantiate()->GetComponent<MeshFilter>()->sharedMesh(), mesh);
}

// Bad input is caught at two stages: the listed cases must fail in Parse, and the broken material
// file must fail later, when its asset is needed.
TEST_F(EngineComponentTypesTest, BadValuesNameTheFieldAndTheReason) {
  WriteResource("Materials/Broken.txt", "{not json");
  // Each pair holds one component's JSON and a piece of text its error must contain. In the first,
  // the mesh has a single vertex, so 0 is the one valid index and the triangle's last entry, 1, is
  // out of range.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"type": "MeshFilter", "fields": {"sharedMesh": {"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]}}})",
       "triangle names vertex 1"},
      {R"({"type": "MeshFilter", "fields": {"sharedMesh": {"vertices": [], "edges": []}}})", "unknown member 'edges'"},
      {R"({"type": "MeshRenderer", "fields": {"sharedMaterials": [{"floats": {}}]}})", "needs a shader name"},
      {R"({"type": "Animation", "fields": {"clips": [{"length": 1}]}})", "a clip needs a name"},
      {R"({"type": "Animation", "fields": {"wrapMode": "Sometimes"}})", "unknown enumerator 'Sometimes'"},
      {R"({"type": "Camera", "fields": {"rect": [0, 0, 1]}})", "a list of 4 numbers"},
  };
  for (const auto& [component, why] : cases) {
    std::string error;
    // Calls the parser directly, since the fixture's Parse would record a failure for the null
    // result wanted here.
    auto t = ObjectTemplate::Parse(R"({"root": {"name": "Bad", "components": [)" + component + "]}}", "bad", &error);
    EXPECT_EQ(t, nullptr) << component;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
  // A material file that does not read fails the instance's field with a warning.
  EnableLog();
  auto t = Parse(R"({"root": {"name": "Odd", "components": [
      {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"$asset": "Materials/Broken"}]}}]}})");
  ASSERT_NE(t, nullptr);
  GameObject* go = t->Instantiate();
  ASSERT_NE(go, nullptr);
  // The failed entry does not leave a null material in the list; the list stays empty, and the
  // rest of the object is still built.
  EXPECT_TRUE(go->GetComponent<MeshRenderer>()->sharedMaterials().empty());
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "Materials/Broken: not JSON"));
}

// Enumerators can be written by name or by number, and both ways must reach the same value even
// where the numbering has gaps.
TEST_F(EngineComponentTypesTest, AnEnumerationsValueListGivesItsNamesAndNumbers) {
  struct Case {
    std::string fields;
    DepthTextureMode depth;
    WrapMode wrap;
    Ease ease;
  };
  // The last row repeats values from the first two as numbers: 4 is MotionVectors, 8 is
  // ClampForever and 35 is InOutFlash. A reader that counted positions in the list would go wrong
  // at the gaps.
  const std::vector<Case> cases = {
      {R"({"depth": "MotionVectors", "wrap": "ClampForever", "ease": "INTERNAL_Custom"})", DepthTextureMode::MotionVectors,
       WrapMode::ClampForever, Ease::INTERNAL_Custom},
      {R"({"depth": "None", "wrap": "PingPong", "ease": "InOutFlash"})", DepthTextureMode::None, WrapMode::PingPong,
       Ease::InOutFlash},
      {R"({"depth": 4, "wrap": 8, "ease": 35})", DepthTextureMode::MotionVectors, WrapMode::ClampForever,
       Ease::InOutFlash},
  };
  for (const auto& c : cases) {
    auto t = Parse(R"({"root": {"name": "E", "components": [{"type": "EnumHolder", "fields": )" + c.fields + "}]}}");
    ASSERT_NE(t, nullptr) << c.fields;
    auto* holder = t->Instantiate()->GetComponent<EnumHolder>();
    EXPECT_EQ(holder->depth, c.depth) << c.fields;
    EXPECT_EQ(holder->wrap, c.wrap) << c.fields;
    EXPECT_EQ(holder->ease, c.ease) << c.fields;
  }
  // The numbers are the list's, gaps included.
  EXPECT_EQ(static_cast<int>(DepthTextureMode::MotionVectors), 4);
  EXPECT_EQ(static_cast<int>(WrapMode::ClampForever), 8);
  EXPECT_EQ(static_cast<int>(Ease::INTERNAL_Custom), 37);
  std::string error;
  // "Clamp" is the beginning of ClampForever, so a refusal here shows that names are matched whole
  // and not by prefix.
  EXPECT_EQ(ObjectTemplate::Parse(R"({"root": {"components": [{"type": "EnumHolder", "fields": {"wrap": "Clamp"}}]}})",
                                  "bad", &error),
            nullptr);
  EXPECT_NE(error.find("unknown enumerator 'Clamp'"), std::string::npos) << error;
}
