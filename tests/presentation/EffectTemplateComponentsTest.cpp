/*
 * Checks effect components on objects built from JSON templates, stepping the engine by fixed
 * frame times and reading the results back from the material, trail or bolt. A template is
 * registered first and an object allocated from it afterwards, because the allocation finds it by
 * path. The material checks come after at least one frame, since the components write their values
 * while stepping. The trail test also reads before stepping, as the moment of showing is what it
 * is about.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PresentationTest.h"
#include "engine/GameObject.h"
#include "engine/fx/LightningBoltPath.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/effects/GEffectScaleControl.h"
#include "presentation/effects/GLineFxMgr.h"
#include "presentation/effects/GTrailRendererHelper.h"
#include "presentation/effects/TextureRetainRandomAngle.h"
#include "presentation/effects/TextureSheetAnimControl.h"
#include "startup/GPrefabTool.h"

namespace {

constexpr float kDt = 1.0f / 20.0f;  // above a 30 fps sheet's cell time: one cell per frame

class EffectTemplateComponentsTest : public presentationtest::PresentationTest {
 protected:
  engine::GameObject* Make(const std::string& path) { return GPrefabTool::Get()->AllocPrefab(path, nullptr); }
  // Pastes fields unchanged into the JSON, so it has to be a complete object in braces. The
  // renderer and the control sit on one object, and the tests read the result through the
  // control's mat.
  void PutSheet(const std::string& path, const std::string& fields) {
    PutTemplate(path, R"([{"type": "MeshRenderer", "fields": {"sharedMaterials": [{"shader": "Tulvo/FX/Sheet",
                             "floats": {"_SpecialMode": 1}}]}},
                          {"type": "TextureSheetAnimControl", "fields": )" + fields + "}]");
  }
};

TEST_F(EffectTemplateComponentsTest, ASheetStepsThroughItsCellsForItsLoopsAndThenStops) {
  PutSheet("Effects/Sheet", R"({"ColumnCount": 4, "RowCount": 4, "TotalCells": 16, "FPS": 30, "LoopCount": 2})");
  auto* sheet = Make("Effects/Sheet")->GetComponent<TextureSheetAnimControl>();
  Step(1, kDt);  // Start writes the layout; the first step shows cell 1
  ASSERT_NE(sheet->mat, nullptr);
  EXPECT_EQ(sheet->mat->GetInt("_colCount"), 4);
  EXPECT_FLOAT_EQ(sheet->mat->GetFloat("_fps"), 30.0f);
  std::vector<int> shown{sheet->mat->GetInt("_Index")};
  // Forty steps are more than the sheet needs, so one that failed to stop would leave the loop and
  // fail below instead of hanging the test. The frame that stops the sheet is not recorded.
  for (int i = 0; i < 40; ++i) {
    Step(1, kDt);
    if (!sheet->isPlaying) break;
    shown.push_back(sheet->mat->GetInt("_Index"));
  }
  EXPECT_FALSE(sheet->isPlaying);
  ASSERT_EQ(shown.size(), 31u);  // cells 1..15, then 0..15: 32 steps counted, the last one stops
  // Entry 0 is cell 1, entry 15 wraps to cell 0 and entry 30 is cell 15, the end of the second
  // loop.
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], static_cast<int>((i + 1) % 16)) << i;
}

TEST_F(EffectTemplateComponentsTest, AStartCellCountsFromOneAndTheSequenceWraps) {
  // With isAnimation false the sheet holds its start cell: StartIndex 5 is index 4, and two frames
  // do not move it.
  PutSheet("Effects/Five", R"({"TotalCells": 16, "StartIndex": 5, "isAnimation": false})");
  auto* sheet = Make("Effects/Five")->GetComponent<TextureSheetAnimControl>();
  Step(2, kDt);
  EXPECT_EQ(sheet->mat->GetInt("_Index"), 4);
  sheet->isAnimation = true;
  // Twelve steps from index 4 make 16, which wraps to 0. With one step fewer the index would be 15
  // and the last check would fail.
  for (int i = 0; i < 12; ++i) Step(1, kDt);
  EXPECT_EQ(sheet->IndexNum, (sheet->IndexCounter + 4) % 16);
  EXPECT_LT(sheet->IndexNum, 4);  // past 15 it went on from 0
}

TEST_F(EffectTemplateComponentsTest, AStoppedLoopingSheetFadesByOnePerSecondBeyondZero) {
  PutSheet("Effects/Loop", R"({"TotalCells": 4, "isLooping": true})");
  auto* sheet = Make("Effects/Loop")->GetComponent<TextureSheetAnimControl>();
  Step(3, kDt);
  EXPECT_FLOAT_EQ(sheet->mat->GetFloat("_Transparency"), 1.0f);
  // Clearing isPlaying starts the fade of a looping sheet. 1.5 seconds at one per second take 1.0
  // to -0.5, so the value is not clamped at zero; the tolerance covers the float sums of thirty
  // frames.
  sheet->isPlaying = false;
  StepSeconds(1.5f, kDt);
  EXPECT_NEAR(sheet->mat->GetFloat("_Transparency"), -0.5f, 1e-4f);
}

TEST_F(EffectTemplateComponentsTest, RandomAngleAndParticleScaleTouchOnlyTheMaterialsThatAskForThem) {
  PutTemplate("Effects/Spin", R"([{"type": "MeshRenderer", "fields": {"sharedMaterials": [{"shader": "Tulvo/FX/Rot",
                                     "floats": {"_SpecialMode": 4, "_RetainAngle": 1}}]}},
                                  {"type": "TextureRetainRandomAngle"}])");
  // The control case has the same shader and mode but no _RetainAngle, so the component gets a
  // material and must leave _RotationSpeed unset.
  PutTemplate("Effects/Plain", R"([{"type": "MeshRenderer", "fields": {"sharedMaterials": [{"shader": "Tulvo/FX/Rot",
                                      "floats": {"_SpecialMode": 4}}]}},
                                   {"type": "TextureRetainRandomAngle"}])");
  auto* spin = Make("Effects/Spin");
  auto* plain = Make("Effects/Plain");
  Step();
  const float angle = spin->GetComponent<TextureRetainRandomAngle>()->mat->GetFloat("_RotationSpeed");
  EXPECT_GE(angle, 0.0f);
  EXPECT_LT(angle, 6.2831f);
  EXPECT_FALSE(plain->GetComponent<TextureRetainRandomAngle>()->mat->HasProperty("_RotationSpeed"));

  const char* particles = R"([{"type": "GEffectScaleControl", "fields": {"particleScale": %s}}])";
  // The child is inactive, which is why the lookup below passes true; a search limited to active
  // objects would give null, and the next line dereferences the result.
  const char* child = R"([{"name": "P", "active": false, "components": [{"type": "ParticleSystemRenderer",
                          "fields": {"sharedMaterials": [{"shader": "Tulvo/FX/P"}]}}]}])";
  char buf[256];
  for (const char* scale : {"2", "1"}) {
    // The template is a format string here: the scale replaces its %s, and a literal percent sign
    // added to it would have to be doubled.
    std::snprintf(buf, sizeof buf, particles, scale);
    PutTemplate(std::string("Effects/Scale") + scale, buf, child);
    auto* go = Make(std::string("Effects/Scale") + scale);
    auto* renderer = go->GetComponentInChildren<engine::ParticleSystemRenderer>(true);
    EXPECT_EQ(renderer->sharedMaterial()->HasProperty("_ParticleScale"), std::string(scale) == "2") << scale;
  }
}

TEST_F(EffectTemplateComponentsTest, ATrailShownAgainDrawsNoStreakFromItsLastPlace) {
  PutTemplate("Effects/Trail", R"([{"type": "TrailRenderer", "fields": {"time": 0.4}}, {"type": "GTrailRendererHelper"}])");
  auto* go = Make("Effects/Trail");
  auto* trail = go->GetComponent<engine::TrailRenderer>();
  EXPECT_FLOAT_EQ(trail->time, 0.0f);  // the frame it is shown
  Step();
  EXPECT_FLOAT_EQ(trail->time, 0.4f);
  // Hiding and showing within one frame is enough to zero the time again, so the reset hangs on
  // the activation and not on the first allocation.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_FLOAT_EQ(trail->time, 0.0f);
  Step();
  EXPECT_FLOAT_EQ(trail->time, 0.4f);
}

TEST_F(EffectTemplateComponentsTest, ALightningLineNeedsTwoTargetsAndEndsAfterItsLifetime) {
  PutTemplate("Effects/Chain", R"([{"type": "LightningBoltPath"}])");
  GLineFxMgr* mgr = GLineFxMgr::Get();
  auto* a = engine::GameObject::Create("A");
  auto* b = engine::GameObject::Create("B");
  b->transform()->SetPosition({0, 0, 5});
  // One target gives null and leaves no object under the manager.
  EXPECT_EQ(mgr->FxStart("Chain", {a}, 1), nullptr);
  EXPECT_EQ(mgr->transform()->childCount(), 0);
  engine::GameObject* line = mgr->FxStart("Chain", {a, b}, 0.5f);
  ASSERT_NE(line, nullptr);
  auto* bolt = line->GetComponent<engine::LightningBoltPath>();
  EXPECT_FLOAT_EQ(bolt->lifetime, 0.5f);
  ASSERT_EQ(bolt->points().size(), 2u);
  EXPECT_EQ(bolt->points()[1], (engine::Vector3{0, 0, 5}));
  // The line is destroyed during the step below, so a plain pointer could not be tested; the Ref
  // turns false once its object is gone. 0.7 seconds outlast the lifetime of 0.5.
  engine::Ref<engine::GameObject> ref(line);
  StepSeconds(0.7f);
  EXPECT_FALSE(ref);
  // Both targets are valid, so the null comes from the name.
  EXPECT_EQ(mgr->FxStart("../Chain", {a, b}, 1), nullptr);
}

}  // namespace
