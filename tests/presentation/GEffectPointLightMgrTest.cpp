/*
 * Lets lights ask for slots near the avatar and reads the result back from the global shader
 * values. A light that is switched on asks the manager once, after its start delay, and a taken
 * light fills the next slot with its position and attenuation while GLightCount tells how many
 * slots count. Expiry or disabling frees a slot, and the lights behind it move down. The avatar
 * must exist first, since without one no light is taken.
 */
#include "presentation/effects/GEffectPointLightMgr.h"

#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Shader.h"
#include "net/protocol/GPlayerData.h"
#include "presentation/effects/GEffectPointLight.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatar.h"

using engine::Shader;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr float kDt = 0.125f;

class GEffectPointLightMgrTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    // The avatar at the origin.
    testsupport::SetUpWorldContent();
    // The avatar is built from master data, so the tables are installed before it is made.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
    auto data = std::make_shared<GPlayerData>();
    data->Job = 1;
    ASSERT_NE(testsupport::MakeAvatar(data, 77), nullptr);
  }
  // An active light at `pos`; it asks for its slot on the next frame.
  GEffectPointLight* Light(Vector3 pos, float lifeTime = 1.0f, bool projectile = false, float range = 5) {
    auto* go = engine::GameObject::Create("Light");
    // The object is off while the fields are set, so the light is enabled with its final values
    // and not with the defaults.
    go->SetActive(false);
    go->transform()->SetPosition(pos);
    auto* light = go->AddComponent<GEffectPointLight>();
    light->LifeTime = lifeTime;
    light->m_Projectile = projectile;
    light->m_Range = range;
    light->m_Offset = {0, 1, 0};
    go->SetActive(true);
    return light;
  }
  static int Count() { return Shader::GetGlobalInt("GLightCount"); }
  // A slot's global is named by the prefix and the slot's index, counted from 0.
  static Vector4 Pos(int slot) { return Shader::GetGlobalVector(std::string("GLightPosition_").append(std::to_string(slot))); }
  static engine::Color Atten(int slot) { return Shader::GetGlobalColor(std::string("GLightAtten_").append(std::to_string(slot))); }
};

TEST_F(GEffectPointLightMgrTest, ALightGetsASlotAfterItsStartDelayAndLeavesAfterItsLifetime) {
  GEffectPointLight* light = Light({1, 0, 0}, 0.5f, false, 2);
  light->Start = 0.25f;
  // The delay counts from the moment of enabling, and the helper already enabled the light with
  // its earlier value. Switching it off and on makes the new delay of 0.25 s count from here.
  light->gameObject()->SetActive(false);
  light->gameObject()->SetActive(true);
  Step(1, kDt);
  EXPECT_FALSE(GEffectPointLightMgr::IsSafe());
  Step(1, kDt);  // 0.25 s after it was enabled
  ASSERT_EQ(Count(), 1);
  // The slot holds the object's place plus the light's offset: (1, 0, 0) and (0, 1, 0) give (1, 1,
  // 0).
  EXPECT_EQ(Pos(0), (Vector4{1, 1, 0, 0}));
  const engine::Color atten = Atten(0);
  EXPECT_FLOAT_EQ(atten.r, 0.5f);
  // The green channel carries the time at which the light took its slot.
  EXPECT_FLOAT_EQ(atten.g, engine::Time::timeSinceLevelLoad());
  EXPECT_FLOAT_EQ(atten.b, 0.25f);
  EXPECT_FLOAT_EQ(atten.a, 0.5f);
  StepSeconds(0.5f, kDt);
  EXPECT_EQ(Count(), 0);
  // Freeing a slot lowers the count but does not wipe the values, so a reader must not look at
  // slots from GLightCount upwards.
  EXPECT_EQ(Pos(0), (Vector4{1, 1, 0, 0}));  // left as it was
}

// The distance limit of 20 is exclusive: 19.9 is taken and 20 is not. A lifetime of 0 is refused
// even at the avatar's own place, and the fifth fitting light finds four slots in use.
TEST_F(GEffectPointLightMgrTest, OnlyFourLightsNearTheAvatarAreShownAndARefusedOneStaysOut) {
  struct Case {
    Vector3 at;
    float lifeTime;
    bool taken;
  } cases[] = {
      {{19.9f, 0, 0}, 1, true}, {{20, 0, 0}, 1, false}, {{0, 0, 0}, 0, false}, {{0, 0, 1}, 1, true},
      {{0, 0, 2}, 1, true},     {{0, 0, 3}, 1, true},   {{0, 0, 4}, 1, false},  // the fifth
  };
  std::vector<GEffectPointLight*> lights;
  int expected = 0;
  for (const Case& c : cases) {
    lights.push_back(Light(c.at, c.lifeTime));
    Step(1, kDt);
    expected += c.taken;
    EXPECT_EQ(Count(), expected) << c.at.x << "," << c.at.z;
  }
  lights[0]->gameObject()->SetActive(false);  // a slot frees; the refused fifth stays out
  Step(1, kDt);
  // The freed slot leaves 3 and not 4, because a refused light does not ask again. The eight
  // frames make 1 s in all, so the three later lights have not yet used up their lifetime of 1.
  EXPECT_EQ(Count(), 3);
}

TEST_F(GEffectPointLightMgrTest, WithoutAnAvatarNoLightIsTaken) {
  GAvatar::Get()->Destroy();
  ASSERT_FALSE(GAvatar::IsCreated());
  Light({0, 0, 0});
  Step(2, kDt);
  EXPECT_EQ(Count(), 0);
}

// Ten seconds are a hundred times the shot's lifetime of 0.1, so a projectile light does not
// expire by time. Its slot follows the object each frame.
TEST_F(GEffectPointLightMgrTest, AProjectileLightFollowsItsObjectUntilItIsDisabled) {
  GEffectPointLight* zero = Light({0, 0, 0}, 0, true);
  GEffectPointLight* shot = Light({2, 0, 0}, 0.1f, true);
  Step(1, kDt);
  ASSERT_EQ(Count(), 1);  // a lifetime of 0 is never shown, projectile or not
  StepSeconds(10, kDt);
  EXPECT_EQ(Count(), 1);
  shot->transform()->SetPosition({3, 0, 0});
  Step(1, kDt);
  EXPECT_EQ(Pos(0), (Vector4{3, 1, 0, 0}));
  shot->gameObject()->SetActive(false);
  // No frame is run between the disabling and this check: the slot is given back at once.
  EXPECT_EQ(Count(), 0);
  (void)zero;
}

TEST_F(GEffectPointLightMgrTest, LightsMovingDownASlotKeepTheirOwnStartTimes) {
  GEffectPointLight* first = Light({1, 0, 0}, 5);
  Step(1, kDt);
  const float firstStart = Atten(0).g;
  Step(3, kDt);
  Light({2, 0, 0}, 5);
  Step(1, kDt);
  const float secondStart = Atten(1).g;
  ASSERT_GT(secondStart, firstStart);
  // Removing the light in slot 0 moves the second one down from slot 1. Its start time has to move
  // with its position, or its fade would be reckoned from the wrong moment.
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Pos(0), (Vector4{2, 1, 0, 0}));
  EXPECT_FLOAT_EQ(Atten(0).g, secondStart);
}

}  // namespace
