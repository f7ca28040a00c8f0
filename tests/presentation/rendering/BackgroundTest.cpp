// Background components: the fade of objects between the camera and the
// avatar, the cull distances given to every camera, the billboard and the
// rain that follows the avatar.

#include <gtest/gtest.h>

#include "core/GGameSetting.h"
#include "core/GSeams.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/rendering/GBgBillboard.h"
#include "presentation/rendering/GBgDistanceCull.h"
#include "presentation/rendering/GBgShader.h"
#include "support/EngineTest.h"
#include "support/GameCamera.h"

namespace {

using State = GBgShader::State;

class BackgroundTest : public testsupport::EngineTest {
 protected:
  // A wall with an environment material, an effect material and a plain one.
  GBgShader* MakeWall() {
    auto* go = engine::GameObject::Create("Wall");
    // Kept inactive while it is put together, so that the fade component first becomes active when
    // the renderer and its three materials are in place.
    go->SetActive(false);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials({std::make_shared<engine::Material>(engine::Shader::Find("Tulvo/Environment/Wall")),
                                  std::make_shared<engine::Material>(engine::Shader::Find("Tulvo/FX/Moss")),
                                  std::make_shared<engine::Material>(engine::Shader::Find("Legacy/Plain"))});
    auto* bg = go->AddComponent<GBgShader>();
    go->SetActive(true);
    Step();  // its start records the materials
    return bg;
  }
  static engine::MeshRenderer* RendererOf(GBgShader* bg) { return bg->GetComponent<engine::MeshRenderer>(); }
  // Reads the renderer's current materials rather than the shared ones handed in, since the shader
  // swaps are looked up there.
  static std::string ShaderOf(GBgShader* bg, size_t slot) { return RendererOf(bg)->materials()[slot]->shader()->name(); }
};

// A fade takes one second, or 30 frames here. The wall fades out for 15 frames, back in for 15,
// then out again. The last fade-out starts from the beginning: after 29 frames the renderer is
// still on, and after 31 it is off.
TEST_F(BackgroundTest, AFadeOutInterruptedByAFadeInSwapsShadersOnceAndEndsWithTheRenderersOff) {
  GBgShader* wall = MakeWall();
  EXPECT_EQ(wall->m_Materials.size(), 2u);  // the plain material is not fadeable
  // True starts the fade-out and sets _FadeMode to 1; false starts the fade-in and sets it to 0.
  wall->ChangeBlending(true);
  EXPECT_EQ(ShaderOf(wall, 0), GBgShader::kFadeShaderName);
  EXPECT_EQ(ShaderOf(wall, 1), "Tulvo/FX/Moss");  // effect materials keep their shader
  EXPECT_TRUE(RendererOf(wall)->materials()[1]->IsKeywordEnabled("ENABLE_FADE"));
  EXPECT_FLOAT_EQ(RendererOf(wall)->materials()[0]->GetFloat("_FadeMode"), 1);
  Step(15, 1.0f / 30);  // half a second
  wall->ChangeBlending(false);
  EXPECT_FLOAT_EQ(RendererOf(wall)->materials()[0]->GetFloat("_FadeMode"), 0);
  Step(15, 1.0f / 30);
  wall->ChangeBlending(true);  // from a fade-in: no swap again, the fade-out restarts
  EXPECT_EQ(ShaderOf(wall, 0), GBgShader::kFadeShaderName);
  Step(29, 1.0f / 30);
  EXPECT_TRUE(RendererOf(wall)->enabled());
  Step(2, 1.0f / 30);
  EXPECT_EQ(wall->m_CurrentState, State::FadeState);
  EXPECT_FALSE(RendererOf(wall)->enabled());
}

// Goes through the full cycle by setting states directly. FadeStart turns into FadeState by itself
// after a second, and FadeEnd into BaseState. The 31 frames are one more than the second needs, so
// rounding in the summed time cannot leave the state unchanged.
TEST_F(BackgroundTest, AFadeInFromFadedShowsTheRenderersAtOnceAndRestoresShadersASecondLater) {
  GBgShader* wall = MakeWall();
  wall->ChangeState(State::FadeStart);
  Step(31, 1.0f / 30);
  ASSERT_EQ(wall->m_CurrentState, State::FadeState);
  wall->ChangeState(State::FadeEnd);
  EXPECT_TRUE(RendererOf(wall)->enabled());
  // The fade shader has to stay on while the wall fades back in, so the original returns only when
  // the fade is over.
  EXPECT_EQ(ShaderOf(wall, 0), GBgShader::kFadeShaderName);
  Step(31, 1.0f / 30);
  EXPECT_EQ(wall->m_CurrentState, State::BaseState);
  EXPECT_EQ(ShaderOf(wall, 0), "Tulvo/Environment/Wall");
  EXPECT_FALSE(RendererOf(wall)->materials()[1]->IsKeywordEnabled("ENABLE_FADE"));
  wall->ChangeState(State::Max);
  EXPECT_EQ(wall->m_CurrentState, State::Max);  // warned, nothing else changed
  EXPECT_EQ(ShaderOf(wall, 0), "Tulvo/Environment/Wall");
}

TEST_F(BackgroundTest, CullDistancesGoToEveryCameraWithTheFixedLayersWrittenLast) {
  // The names are registered first because the cull component looks layers up by name.
  const std::vector<std::pair<int, const char*>> layers = {{9, "FX"}, {10, "Player"}, {11, "Monster"}, {12, "Npc"}, {13, "BG_Far"}};
  for (const auto& [layer, name] : layers) engine::LayerMask::SetLayerName(layer, name);
  auto* a = engine::GameObject::Create("CamA")->AddComponent<engine::Camera>();
  auto* b = engine::GameObject::Create("CamB")->AddComponent<engine::Camera>();
  auto* go = engine::GameObject::Create("Cull");
  // Inactive until its list is filled, so that activating it applies the complete list to the two
  // cameras that already exist.
  go->SetActive(false);
  auto* cull = go->AddComponent<GBgDistanceCull>();
  // Each entry covers one case: Player asks for 100 but ends at the fixed 30, BG_Far keeps its 60,
  // and the unknown layer name is passed over. FX is not listed and still gets its fixed 25, while
  // layer 0 stays at 0.
  cull->m_LayerName = {{"Player", 100}, {"BG_Far", 60}, {"NoSuchLayer", 5}};
  go->SetActive(true);
  for (engine::Camera* cam : {a, b}) {
    EXPECT_FLOAT_EQ(cam->layerCullDistances[10], 30);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[9], 25);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[13], 60);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[0], 0);
  }
  EXPECT_FLOAT_EQ(GGameSetting::GetMonsterCullDistance(), 30);
  EXPECT_EQ(GBgDistanceCull::Get(), cull);
}

TEST_F(BackgroundTest, ABillboardOutsideAGameModeFacesTheGameCameraEveryFrame) {
  GGameCameraManager* mgr = testsupport::MakeGameCamera();
  ASSERT_NE(mgr, nullptr);
  engine::Camera* camera = mgr->GetCamera();
  mgr->SetUpdate(false);  // the camera stays where the test turns it
  auto* go = engine::GameObject::Create("Tree");
  // The pitch of 10 is there to show that the billboard turns only around the vertical axis.
  go->transform()->SetEulerAngles({10, 0, 0});
  auto* board = go->AddComponent<GBgBillboard>();
  camera->transform()->SetEulerAngles({0, 30, 0});
  Step();
  // The billboard faces against the camera's view, so its yaw is the camera's plus 180: 30 gives
  // 210, and 90 gives 270 a frame later.
  EXPECT_NEAR(go->transform()->eulerAngles().y, 210, 1e-3);
  EXPECT_NEAR(go->transform()->eulerAngles().x, 10, 1e-3);
  camera->transform()->SetEulerAngles({0, 90, 0});
  Step();
  EXPECT_NEAR(go->transform()->eulerAngles().y, 270, 1e-3);
  EXPECT_FALSE(board->m_IsApplyRotateY);
}

}  // namespace
