// The forge result presentation, stepped at 30 frames a second: the hidden
// screen, the back flash and the reveal at 0.4 s, the confirm refused until
// 4.4 s, the music paused for the show, and what a confirm or any close gives
// back.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/GBgmMgr.h"
#include "presentation/sound/GBgmObj.h"
#include "support/Wave.h"
#include "ui/forge/ForgeWindowsTest.h"
#include "ui/forge/GUIForge.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"
#include "ui/cards/GUIEffectFront.h"

namespace {

using forgetest::ItemPtr;

class ResultPresentationTest : public forgetest::ForgeWindowsTest {
 protected:
  void SetUp() override {
    ForgeWindowsTest::SetUp();
    // The front flash's effect.
    const std::string effects = engine::File::Combine(engine::Resources::RootFolder(), "UI3dRes");
    std::filesystem::create_directories(effects);
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(effects + "/EF_UI_Flash_Front.prefab",
                                                  R"({"root": {"name": "EF_UI_Flash_Front"}})"));
    ASSERT_NE(OpenForge(0), nullptr);
    page = Reinforce();
    ASSERT_NE(page, nullptr);
    main = Item(1, 63001, 11, 2, 0);
    material = Item(2, 63001, 12, 1, 0);
    page->OnSlotClick(main);
    Step(2);
    ASSERT_TRUE(Tap(page->ItemScrollView.Get(), material));
  }
  // The reinforcement answered: the item reached level 3 on the server.
  void Answered() {
    GUIForge::RecvReinforce(0);
    Update(main, 3);
    Step(1);
  }
  // The server's item update of a new level.
  static void Update(const ItemPtr& item, int32_t level) {
    auto data = std::make_shared<GItemData>(*item->ItemData);
    data->Level = level;
    Items().UpdateData(data);
  }
  bool ScreenShown() {
    GUIForgeResultManager* result = Result();
    return result && result->Reinforce.Get() && result->Reinforce->gameObject()->activeSelf();
  }

  GUIReinforce* page = nullptr;
  ItemPtr main, material;
};

TEST_F(ResultPresentationTest, TheScreenShowsAtTheFlashAndTakesTheConfirmOnlyAfterTheShow) {
  Answered();
  ASSERT_NE(Result(), nullptr);
  EXPECT_TRUE(Selected().empty());
  EXPECT_NE(Result()->ItemIcon(), nullptr);
  EXPECT_FALSE(ScreenShown());
  StepSeconds(0.3f);
  EXPECT_FALSE(ScreenShown());
  StepSeconds(0.2f);
  ASSERT_TRUE(ScreenShown());
  EXPECT_TRUE(mgr->IsVisible<GUIWindowGUIEffect>());
  ASSERT_TRUE(mgr->IsVisible<GUIWindowGUIEffectTopMost>());
  // The front flash plays in front of the screen.
  GUIEffectFront* front = mgr->GetUI<GUIWindowGUIEffectTopMost>()->GetComponentInChildren<GUIEffectFront>(true);
  ASSERT_NE(front, nullptr);
  EXPECT_NE(front->m_Fx, nullptr);
  GUIReinforceResult* screen = Result()->Reinforce.Get();
  EXPECT_EQ(Text(screen->PrevLevel), "이전 Lv.2");
  EXPECT_EQ(Text(screen->CurrentLevel), "현재 Lv.3");
  EXPECT_EQ(Text(screen->ItemPhysicValue_Origin), "104");  // 100 + level 2's 4
  EXPECT_EQ(Text(screen->ItemPhysicValue_Next), "106");     // and level 3's 6
  EXPECT_EQ(Tracked("장비강화").size(), 1u);

  // Back and confirm are ignored until the show has run 4 s after the reveal.
  auto* wnd = mgr->GetUI<GUIWindowForgeResultManager>();
  StepSeconds(3.7f);
  EXPECT_TRUE(wnd->onBack());
  Result()->OnConfirm();
  ASSERT_NE(Result(), nullptr);
  StepSeconds(0.4f);
  EXPECT_TRUE(Result()->IsEnd);
  EXPECT_TRUE(wnd->onBack());
  Step(2);
  EXPECT_EQ(Result(), nullptr);
  EXPECT_EQ(wnd->Part()->ItemIcon(), nullptr);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowGUIEffect>());
  EXPECT_FALSE(mgr->IsVisible<GUIWindowGUIEffectTopMost>());
  // Below level 30 the page stays on the item with fresh rows.
  EXPECT_EQ(page->GetMainItem(), main);
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::Select);
}

TEST_F(ResultPresentationTest, AtLevelThirtyTheConfirmReturnsToTheList) {
  GUIForge::RecvReinforce(0);
  Update(main, 30);
  StepSeconds(4.5f);
  ASSERT_NE(Result(), nullptr);
  Result()->OnConfirm();
  Step(2);
  EXPECT_EQ(page->GetMainItem(), nullptr);
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::None);
}

TEST_F(ResultPresentationTest, TheBigIconGoesBackHoweverTheWindowCloses) {
  Answered();
  StepSeconds(1.0f);
  auto* wnd = mgr->GetUI<GUIWindowForgeResultManager>();
  ASSERT_NE(wnd->Part()->ItemIcon(), nullptr);
  mgr->CloseUI<GUIWindowForgeResultManager>(false);
  Step(2);
  EXPECT_EQ(wnd->Part()->ItemIcon(), nullptr);
}

TEST_F(ResultPresentationTest, TheMusicPausesForTheResultAndGoesOnOnceTheResultCloses) {
  auto put = [](const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Resources::RootFolder(), rel), bytes));
  };
  put("Sound/BGM/Forge.wav", testsupport::WaveBytes(60));
  put("Sound/BGM/Forge.prefab",
      R"({"version": 1, "root": {"name": "Forge", "components": [{"type": "AudioSource", "fields": )"
      R"({"clip": {"$asset": "Sound/BGM/Forge"}, "volume": 1.0, "playOnAwake": false}}, {"type": "GBgmObj"}], )"
      R"("children": []}})");
  ASSERT_TRUE(GBgmMgr::Get()->Play("Sound/BGM/Forge", false));
  engine::Ref<engine::AudioSource> music(GBgmMgr::Get()->GetCurrentBgm()->GetAudioSource());
  ASSERT_TRUE(music->isPlaying());
  Answered();
  ASSERT_NE(Result(), nullptr);
  EXPECT_TRUE(music->isPaused());
  StepSeconds(4.5f);
  EXPECT_TRUE(music->isPaused());
  Result()->OnConfirm();
  Step(2);
  EXPECT_EQ(Result(), nullptr);
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
