// The game camera's picture fades and its background fading.

#include <gtest/gtest.h>

#include "PresentationWorldTest.h"
#include "core/GGameSetting.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shader.h"
#include "net/protocol/GPlayerData.h"
#include "presentation/camera/GCameraFxCtrl.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/rendering/GBgShader.h"
#include "presentation/rendering/KavraBlur.h"
#include "presentation/rendering/KavraPostEffect.h"
#include "support/LocalAvatar.h"
#include "world/avatar/GAvatar.h"

using Kavra::ImageEffects::KavraBlur;
using Kavra::ImageEffects::KavraPostEffect;

namespace {

// A quarter of the 0.5 s fades used below, so they advance by exactly 0.25 a frame without
// rounding.
constexpr float kDt = 0.125f;

// Reaches the picture effects through the camera manager, whose fade control holds the post effect
// and the blur. A timed fade advances once inside the call that starts it and then once a frame,
// so n steps after the call n + 1 parts are done.
class GCameraPictureTest : public presentationtest::PresentationWorldTest {
 protected:
  void SetUp() override {
    PresentationWorldTest::SetUp();
    mgr = GGameCameraManager::Get();
    ASSERT_NE(mgr, nullptr);
    fx = mgr->m_CameraFxCtrl.Get();
    ASSERT_NE(fx, nullptr);
    post = fx->m_KavraPostFx.Get();
    blur = fx->m_BlurFx.Get();
    ASSERT_TRUE(post && blur);
    // The settings are shared between tests and the radial blur test switches this one off, so it
    // is turned on again here.
    GGameSetting::Current().m_Blur = true;
    Step(1, kDt);
  }
  GGameCameraManager* mgr = nullptr;
  GCameraFxCtrl* fx = nullptr;
  KavraPostEffect* post = nullptr;
  KavraBlur* blur = nullptr;
};

TEST_F(GCameraPictureTest, TheGrayScaleFadesAndANewFadeGoesOnFromTheAmountReached) {
  post->grayscaleAmount = 1;
  post->SetUseGrayScale(true);
  mgr->EndGrayScale(0.5f);  // from fully gray: 1 to 0 over 0.5 s, then off
  // No step has run yet: the call itself took the first part, 1 - 0.125 / 0.5 = 0.75.
  EXPECT_FLOAT_EQ(post->grayscaleAmount, 1.0f - kDt / 0.5f);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(post->grayscaleAmount, 0.5f);
  // The call takes the amount from 0.5 to 0.75 and the next frame to 1.0, at the same rate as a
  // full fade.
  mgr->StartGrayScale(0.5f);  // half done: rises from 0.5, in half the time
  EXPECT_TRUE(post->useGrayScale());
  Step(1, kDt);
  EXPECT_FLOAT_EQ(post->grayscaleAmount, 1.0f);
  Step(1, kDt);
  // A handle that is no longer valid and one that is done both count as ended.
  EXPECT_FALSE(fx->m_funcGrayScale.IsValid() && !fx->m_funcGrayScale.IsDone());
  mgr->EndGrayScale(0.5f);
  // The call and three frames bring the amount down to 0. The fourth leaves room for switching the
  // effect off and may go below 0, hence the loose check.
  Step(4, kDt);
  EXPECT_FALSE(post->useGrayScale());
  EXPECT_LE(post->grayscaleAmount, 0.0f);
}

TEST_F(GCameraPictureTest, TheRadialBlurRampsOnlyWhileTheBlurSettingIsOn) {
  mgr->StartRadialBlur(2.0f, 0.5f);
  EXPECT_EQ(blur->blurMode, KavraBlur::BlurMode::RadialBlur);
  // Strength 2 over 0.5 s is 0.5 a frame, so the call and one frame make 1.0.
  Step(1, kDt);
  EXPECT_FLOAT_EQ(blur->radialBlurStrength, 1.0f);
  mgr->StartGrayScale(1.0f);  // a gray fade leaves the blur fade running
  Step(2, kDt);
  EXPECT_FLOAT_EQ(blur->radialBlurStrength, 2.0f);
  mgr->EndRadialBlur(0);  // at once
  EXPECT_FLOAT_EQ(blur->radialBlurStrength, 0.0f);
  EXPECT_EQ(blur->blurMode, KavraBlur::BlurMode::None);

  mgr->StartRadialBlur(1.0f, 1.0f);
  // Three parts of 0.125 are done by now, so the fade is still under way when the setting goes
  // off.
  Step(2, kDt);
  GGameSetting::Current().m_Blur = false;
  mgr->StartRadialBlur(1.0f, 1.0f);  // the setting is off: the running fade stops, the blur goes off
  EXPECT_EQ(blur->blurMode, KavraBlur::BlurMode::None);
  // The strength need not be 0, since the mode None already takes the blur off; a value that stays
  // the same shows that the fade has stopped.
  const float strength = blur->radialBlurStrength;
  Step(3, kDt);
  EXPECT_FLOAT_EQ(blur->radialBlurStrength, strength);
}

TEST_F(GCameraPictureTest, ResetSwitchesTheGrayScaleOffAndBrightensTheWorld) {
  mgr->StartGrayScale(0);
  EXPECT_TRUE(post->useGrayScale());
  mgr->StartBlackMode(engine::Color::white(), {0, 0, 0, 0}, 0);
  Step(1, kDt);
  // Reset takes effect within the call, so both values are read without another step.
  mgr->Reset();
  EXPECT_FALSE(post->useGrayScale());
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_AdumbrateWorld"), 1.0f);
}

TEST_F(GCameraPictureTest, AWallBetweenTheCameraAndTheAvatarFadesOutAndBackWithinATenthOfASecond) {
  // The layer gets its name before Init runs, because a lookup by name would find nothing until
  // then. The objects below use the index 20 directly.
  engine::LayerMask::SetLayerName(20, "BgBlend_Collision");
  mgr->m_BgBlendCtrl.Init(mgr->GetCamera());
  auto data = std::make_shared<GPlayerData>();
  data->Job = 1;
  GAvatar* avatar = testsupport::MakeAvatar(data, 77);
  ASSERT_NE(avatar, nullptr);
  // The model and the new target have to be in place before the positions are read, because the
  // wall goes to the midpoint between them.
  UntilModel(avatar);
  mgr->ChangeTarget(avatar, 0);
  Step(2, kDt);
  // A wall half way from the camera to the avatar, on the line of sight.
  const engine::Vector3 half = (mgr->GetCameraPos() + avatar->GetPos()) * 0.5f;
  auto* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(20);
  wall->transform()->SetPosition(half);
  // The midpoint is taken from the avatar's position; a line of sight aimed somewhat higher or
  // lower still meets a box four units wide and high.
  wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.2f};
  auto* shader = wall->AddComponent<GBgShader>();
  // It matches the wall in layer, collider type and shader component, so its place explains why it
  // stays in BaseState.
  auto* beside = engine::GameObject::Create("Beside");  // same layer, off the line
  beside->SetLayer(20);
  beside->transform()->SetPosition(half + engine::Vector3{30, 0, 0});
  beside->AddComponent<engine::BoxCollider>();
  auto* besideShader = beside->AddComponent<GBgShader>();
  Step(1, kDt);
  EXPECT_EQ(shader->m_CurrentState, GBgShader::State::FadeStart);
  EXPECT_EQ(besideShader->m_CurrentState, GBgShader::State::BaseState);
  ASSERT_EQ(mgr->m_BgBlendCtrl.m_BlendObj.size(), 1u);

  // The wall is moved and not destroyed, so its state can still be read. One frame off the line
  // starts the fade back and takes it off the list.
  wall->transform()->SetPosition(half + engine::Vector3{0, 50, 0});
  Step(1, kDt);
  EXPECT_EQ(shader->m_CurrentState, GBgShader::State::FadeEnd);
  EXPECT_TRUE(mgr->m_BgBlendCtrl.m_BlendObj.empty());
}

}  // namespace
