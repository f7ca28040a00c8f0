// The camera's image effects: pass-through when they cannot or may not run,
// the blur modes' passes and values, the motion-blur accumulation, the depth
// of field's pass sizes and its self-switching with the device option.

#include <gtest/gtest.h>

#include "core/GGameSetting.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "presentation/rendering/DepthOfField.h"
#include "presentation/rendering/KavraBlur.h"
#include "presentation/rendering/KavraPostEffect.h"
#include "support/EngineTest.h"

namespace {

using namespace Kavra::ImageEffects;
using engine::Graphics;

// Attaches image effects to a single camera, renders frames with Step, and checks which blits each
// frame recorded. The order of the blits, their passes, their material values and their target
// sizes are the evidence; nothing compares pixels. Effects on the same camera run one after the
// other, so a test with two of them sees both in one list. The log is enabled in SetUp, because
// the missing shader test reads the warnings back.
class PostEffectsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    m_camera = engine::GameObject::Create("GameCamera")->AddComponent<engine::Camera>();
  }
  // Assigns the shaders for all three blur modes, since an effect whose shader is missing turns
  // itself off. A test can then change the mode without further setup.
  KavraBlur* AddBlur(KavraBlur::BlurMode mode) {
    auto* blur = m_camera->gameObject()->AddComponent<KavraBlur>();
    blur->gaussianBlurShader = engine::Shader::Find("Hidden/Gaussian");
    blur->motionBlurShader = engine::Shader::Find("Hidden/Motion");
    blur->radialBlurShader = engine::Shader::Find("Hidden/Radial");
    blur->blurMode = mode;
    return blur;
  }
  // The passes of the last frame's blits (-1: a plain copy or every pass).
  static std::vector<int> Passes() {
    std::vector<int> passes;
    // A blit without a material becomes -2, which keeps it apart from -1, a material drawn with
    // every pass.
    for (const auto& b : Graphics::blits()) passes.push_back(b.material ? b.pass : -2);
    return passes;
  }

  engine::Camera* m_camera = nullptr;
};

TEST_F(PostEffectsTest, TheBlurCopiesTheImageUnchangedWhenItHasNoModeOrTheOptionIsOff) {
  KavraBlur* blur = AddBlur(KavraBlur::BlurMode::None);
  blur->radialBlurStrength = 5;
  Step();
  EXPECT_EQ(Passes(), std::vector<int>{-2});
  blur->blurMode = KavraBlur::BlurMode::RadialBlur;
  // The option overrules the mode, yet the image must still be copied on, or the next step would
  // receive nothing.
  GGameSetting::Current().m_Blur = false;
  Step();
  EXPECT_EQ(Passes(), std::vector<int>{-2});
  GGameSetting::Current().m_Blur = true;
  Step();
  ASSERT_EQ(Passes(), std::vector<int>{0});
  // The strength of 5 arrives as -0.05, that is, negated and divided by 100.
  EXPECT_EQ(Graphics::blits()[0].material->GetVector("_RadialParams"), engine::Vector4(0.5f, 8, -0.05f, 0.5f));
}

TEST_F(PostEffectsTest, GaussianBlurDownsamplesThenRunsTwoPassesPerIterationAndReleasesItsImages) {
  struct Case {
    int iterations;
    std::vector<int> passes;  // -2: the final copy
  };
  // Pass 0 shrinks the image, passes 1 and 2 run once per iteration, and a plain copy ends the
  // chain. Zero iterations therefore still shrink and copy.
  for (const Case& c : std::vector<Case>{{0, {0, -2}}, {2, {0, 1, 2, 1, 2, -2}}}) {
    KavraBlur* blur = AddBlur(KavraBlur::BlurMode::GaussianBlur);
    blur->gaussianBlurIterations = c.iterations;
    blur->gaussianBlurDownsample = 2;
    blur->gaussianBlurSize = 3;
    Step();
    EXPECT_EQ(Passes(), c.passes);
    const auto& first = Graphics::blits()[0];
    // The downsample value is a shift and not a divisor: 2 gives a quarter, 320 × 180.
    EXPECT_EQ(first.destination->width, 1280 >> 2);
    EXPECT_EQ(first.destination->height, 720 >> 2);
    // The blur size is scaled down with the image: 3 / 4 = 0.75.
    EXPECT_EQ(first.material->GetVector("_Parameter"), engine::Vector4(0.75f, -0.75f, 0, 0));
    if (c.iterations == 2) {  // the second iteration spreads by one more
      // Blit 3 is the first pass of the second iteration: 0.75 + 1 = 1.75. Each recorded blit
      // keeps the values its material had when it was drawn.
      EXPECT_EQ(Graphics::blits()[3].material->GetVector("_Parameter"), engine::Vector4(1.75f, -1.75f, 0, 0));
    }
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), 0);
    // Removed at once, because the next case adds another blur to the same camera and both would
    // show up in the list.
    engine::Object::DestroyImmediate(blur);
  }
}

TEST_F(PostEffectsTest, MotionBlurClampsItsAmountAndRemakesTheAccumulationWhenTheSizeChanges) {
  KavraBlur* blur = AddBlur(KavraBlur::BlurMode::MotionBlur);
  blur->motionBlurAmount = 1.0f;
  Step();
  // The clamped amount is written back to the field. The material receives the rest, 1 - 0.92 =
  // 0.08.
  EXPECT_FLOAT_EQ(blur->motionBlurAmount, 0.92f);
  ASSERT_NE(blur->accumTexture, nullptr);
  auto first = blur->accumTexture;
  EXPECT_NEAR(Graphics::blits()[1].material->GetFloat("_AccumOrig"), 0.08f, 1e-6f);
  EXPECT_EQ(Passes(), (std::vector<int>{-2, -1, -2}));  // made from the frame, accumulated, copied out
  // With an unchanged size the accumulation is kept, so the copy that first filled it no longer
  // appears.
  Step();
  EXPECT_EQ(blur->accumTexture, first);
  EXPECT_EQ(Passes(), (std::vector<int>{-1, -2}));
  // Half the view makes the image 1280 × 0.5 = 640 wide, and the old accumulation no longer fits.
  m_camera->rect = engine::Rect(0, 0, 0.5f, 0.5f);
  Step();
  EXPECT_NE(blur->accumTexture, first);
  EXPECT_EQ(blur->accumTexture->width, 640);
  // Disabling gives up both the accumulated image and the material.
  blur->SetEnabled(false);
  EXPECT_EQ(blur->accumTexture, nullptr);
  EXPECT_EQ(blur->GPostFxMaterial, nullptr);
}

TEST_F(PostEffectsTest, AnEffectWithoutItsShaderDisablesItselfAndPassesTheImageThrough) {
  KavraBlur* blur = AddBlur(KavraBlur::BlurMode::RadialBlur);
  blur->radialBlurShader = nullptr;
  Step();
  EXPECT_FALSE(blur->enabled());  // at its start, before it had an image to spoil
  EXPECT_TRUE(m_console->Contains("Missing shader in GameCamera (Kavra.ImageEffects.KavraBlur)"));

  auto* gray = m_camera->gameObject()->AddComponent<KavraPostEffect>();
  gray->grayScaleShader = engine::Shader::Find("Hidden/Unsupported Gray");
  // The shader is present but cannot run, which leads to a different message than a missing one.
  gray->grayScaleShader->isSupported = false;
  gray->SetUseGrayScale(true);
  Step();
  EXPECT_FALSE(gray->enabled());
  EXPECT_TRUE(m_console->Contains("is not supported on this platform!"));
}

TEST_F(PostEffectsTest, DepthOfFieldPassSizesFollowTheScreenAndItsDensity) {
  // The width is divided by f and rounded up to a power of two: 1920 / 8 = 240 gives 256, and 1920
  // / 4 = 480 gives 512.
  EXPECT_EQ(DepthOfField::PassSize(1920, 1080, 400, 4), 256);  // f = 8
  EXPECT_EQ(DepthOfField::PassSize(1920, 1080, 160, 4), 512);  // f = 4
  // 1280 / 2 = 640 rounds up to 1024, although 512 would be nearer.
  EXPECT_EQ(DepthOfField::PassSize(1280, 720, 320, 1), 1024);
}

TEST_F(PostEffectsTest, DepthOfFieldSwitchesItselfOffWithTheOptionAndTheGrayscaleSwitchesItOnAgain) {
  auto* gray = m_camera->gameObject()->AddComponent<KavraPostEffect>();
  gray->grayScaleShader = engine::Shader::Find("Hidden/Gray");
  auto* dof = m_camera->gameObject()->AddComponent<DepthOfField>();
  // Once disabled, the depth of field cannot notice that the option is back. The grayscale effect
  // needs this reference to enable it again.
  gray->dof = dof;
  dof->focalDistance = 7;
  Step();
  // Grayscale off: its image is copied; the depth of field draws its five passes.
  EXPECT_EQ(Passes(), (std::vector<int>{-2, 0, 1, 1, 2, 3}));
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_DepthFar"), 7.0f);
  EXPECT_EQ(Graphics::blits()[1].destination->width, 256);  // 1280 / 4 at 320 dpi: f = 8, 160 → 256
  EXPECT_EQ(engine::RenderTexture::temporaryInUse(), 0);

  GGameSetting::Current().m_DOF = false;
  Step();
  EXPECT_FALSE(dof->enabled());
  GGameSetting::Current().m_DOF = true;
  gray->SetUseGrayScale(true);
  Step();
  EXPECT_TRUE(dof->enabled());
  EXPECT_FLOAT_EQ(Graphics::blits()[0].material->GetFloat("_GrayscaleAmount"), 1.0f);
}

}  // namespace
