// The guides' clock and the range circle's tint.

#include <gmock/gmock.h>

#include "combat/battle/GGuideBase.h"
#include "combat/battle/GGuideColorChanger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "support/EngineTest.h"

namespace battletest {
namespace {

// Checks two parts the guides build on, without a world or a battle. The base guide's clock must
// leave out the time spent paused, and the colour changer must gather the cover materials once in
// Initialize and tint them from a hex code later.
class GGuideTest : public testsupport::EngineTest {};

TEST_F(GGuideTest, APausedClockLosesNoTimeAndAnUnstartedOneIgnoresPauses) {
  GGuideBase guide;
  guide.SetControlPause();
  // A pause before Start must leave no trace, or the clock started next would stand still.
  guide.SetControlRelease();
  EXPECT_FALSE(guide.GetTimer().IsPause());
  guide.GetTimer().Start(2.0f);
  Step(30);  // 1 s
  guide.SetControlPause();
  Step(150);  // a 5 s cut scene
  guide.SetControlRelease();
  EXPECT_FALSE(guide.GetTimer().IsFinish());
  // 1 s before the pause and 1.1 s after it make 2.1 s, just over the 2 s set. The 5 s in between
  // do not count.
  Step(33);
  EXPECT_TRUE(guide.GetTimer().IsFinish());
  guide.ForceEnd();
  EXPECT_FALSE(guide.GetTimer().IsStart());
}

TEST_F(GGuideTest, TheCircleTakesTheTypeColourOnItsCoverMaterialsOnly) {
  engine::GameObject* circle = engine::GameObject::Create("Circle");
  engine::GameObject* child = engine::GameObject::Create("Mesh");
  child->transform()->SetParent(circle->transform());
  child->SetActive(false);  // inactive renderers count too
  auto cover = std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Hidden/Tulvo/FX/BaseBGCover"));
  auto other = std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Tulvo/Character"));
  child->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({cover, other});
  auto* changer = circle->AddComponent<GGuideColorChanger>();
  changer->Initialize();
  ASSERT_EQ(changer->m_Materials.size(), 1u);
  // Read through the changer's own key, so the test does not rely on it being the same object as
  // cover.
  const std::shared_ptr<engine::Material> tinted = changer->m_Materials.begin()->first;
  changer->SetColor("FF8000");
  const engine::Color c = tinted->GetColor("_TintColor");
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  // 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(c.g, 0.502f, 0.001f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  // Codes that are no colour leave the tint as it was.
  for (const char* bad : {"FF80", "GG0000", "-10000", ""}) {
    SCOPED_TRACE(bad);
    // "-10000" has the right length of six, so the sign itself must be refused, not just a wrong
    // length.
    changer->SetColor(bad);
    EXPECT_EQ(tinted->GetColor("_TintColor"), c);
  }
  // Lower and upper case digits both count, and what follows the sixth character is ignored.
  EXPECT_EQ(GGuideColorChanger::HexColorByRGBCode("00ff7Fxx")->g, 255);
}

}  // namespace
}  // namespace battletest
