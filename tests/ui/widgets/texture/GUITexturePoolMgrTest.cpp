/*
 * These tests drive pooled widget textures through the GUITextureUtil setters and read the results
 * back from the pool singleton. The setters resolve an icon name to a folder path, and the pool
 * keeps an entry with a use count under that path, which the tests compare before and after
 * showing, copying, replacing, freeing and destroying. The images are written during SetUp, ahead
 * of the setters that load them. Player portraits take a separate route past the pool, and the
 * last test covers a stopwatch that shares no state with it.
 */
#include "ui/widgets/texture/GUITexturePoolMgr.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/widgets/TextureWidget.h"
#include "support/MasterData.h"
#include "support/TestImages.h"
#include "support/UITest.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "ui/widgets/GUITimmer.h"

using engine::GameObject;
using engine::TextureWidget;

namespace {

class GUITexturePoolMgrTest : public testsupport::UITest {
 protected:
  // The images go in after the base SetUp and before the tests ask for icons. Cards and HolyStones
  // both hold an h1, so a path check can tell which folder a setter chose for the same icon name.
  void SetUp() override {
    UITest::SetUp();
    for (const char* file : {"UI/Textures/Cards/c1.png", "UI/Textures/Cards/h1.png", "UI/Textures/Monsters/m1.png",
                             "UI/Textures/Item/i1.png", "UI/Textures/Shop/s1.png", "UI/Textures/HolyStones/h1.png",
                             "UI/Textures/Map/bg1.png", "UI/Textures/Player/sq1.png", "UI/Textures/Player/itemSq.png"})
      Put(file, testsupport::MakePng(4, 4));
    pool = GUITexturePoolMgr::Get();
  }
  TextureWidget* NewWidget(const char* name = "Icon") {
    return GameObject::Create(name)->AddComponent<TextureWidget>();
  }
  // An absent entry gives -1000 instead of 0, because 0 is a real count for a texture that is
  // loaded but unused, and the count can also drop below zero, as the misses test shows with -1.
  int Count(const std::string& path) const {
    const auto* e = pool->Find(path);
    return e ? e->count : -1000;
  }
  GUITexturePoolMgr* pool = nullptr;
};

TEST_F(GUITexturePoolMgrTest, WidgetsShowingOneIconShareItsTextureAndItStaysLoadedWhenAllLetGo) {
  TextureWidget* a = NewWidget();
  TextureWidget* b = NewWidget();
  GUITextureUtil::SetCardIcon(a, "c1");
  GUITextureUtil::SetCardIcon(b, "c1");
  const std::string path = "UI/Textures/Cards/c1";
  ASSERT_NE(a->mainTexture(), nullptr);
  EXPECT_EQ(a->mainTexture(), b->mainTexture());
  EXPECT_EQ(Count(path), 2);
  GUITextureUtil::SetCardIcon(a, "c1");  // already shown: nothing changes
  EXPECT_EQ(Count(path), 2);

  GUITextureUtil::FreeIcon(a);
  EXPECT_EQ(a->mainTexture(), nullptr);
  EXPECT_FALSE(a->IsContent());
  EXPECT_EQ(Count(path), 1);
  GUITextureUtil::FreeIcon(b);
  EXPECT_EQ(Count(path), 0);
  EXPECT_NE(pool->Find(path)->obj, nullptr);  // still loaded
  // Three more frames run with the count at 0. The entry surviving them shows that a texture
  // nobody uses is not dropped during ordinary updates.
  Step(3);
  EXPECT_NE(pool->Find(path), nullptr);

  // A copy takes one more use of a pooled texture; a stranger texture is refused.
  GUITextureUtil::SetCardIcon(a, "c1");
  // Showing c1 on the first widget brings the count from 0 back to 1, and copying to the second
  // makes it 2. The copy is given just the texture, so the pool has to recognise one of its own by
  // the object, without a path.
  GUITextureUtil::CopyTexture(b, a->mainTexture());
  EXPECT_EQ(Count(path), 2);
  EXPECT_TRUE(b->IsContent());
  EXPECT_EQ(pool->CopyFromAnother(std::make_shared<engine::Texture>()), nullptr);
  EXPECT_TRUE(m_console->Contains("No Data in Pool... Original Tex is Wrong"));
}

TEST_F(GUITexturePoolMgrTest, EachSetterTakesItsFolderAndContentFlag) {
  // The item and stone rows show that the folder depends on the extra argument: item type 24 sends
  // h1 to Cards where type 1 stays in Item, and the stone flag switches h1 between HolyStones and
  // Cards.
  struct Case {
    const char* name;
    std::function<void(TextureWidget*)> set;
    std::string path;
    bool content;
  } cases[] = {
      {"card", [](TextureWidget* t) { GUITextureUtil::SetCardIcon(t, "c1"); }, "UI/Textures/Cards/c1", true},
      {"monster", [](TextureWidget* t) { GUITextureUtil::SetMonsterIcon(t, "m1"); }, "UI/Textures/Monsters/m1", false},
      {"item", [](TextureWidget* t) { GUITextureUtil::SetItemIcon(t, "i1", 1); }, "UI/Textures/Item/i1", true},
      {"holy stone item", [](TextureWidget* t) { GUITextureUtil::SetItemIcon(t, "h1", 24); }, "UI/Textures/Cards/h1",
       true},
      {"shop", [](TextureWidget* t) { GUITextureUtil::SetShopIcon(t, "s1", 3); }, "UI/Textures/Shop/s1", true},
      {"stone", [](TextureWidget* t) { GUITextureUtil::SetHolystoneIcon(t, "h1", false); },
       "UI/Textures/HolyStones/h1", true},
      {"stone as card", [](TextureWidget* t) { GUITextureUtil::SetHolystoneIcon(t, "h1", true); },
       "UI/Textures/Cards/h1", true},
      {"map", [](TextureWidget* t) { GUITextureUtil::SetAdventureBG(t, "bg1"); }, "UI/Textures/Map/bg1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextureWidget* w = NewWidget();
    // Two cases end up at Cards/h1 and their widgets are not freed in between, so the second
    // starts from 1 and must reach 2. Comparing with the count read beforehand keeps the cases
    // independent of their order.
    const int before = pool->Find(c.path) ? pool->Find(c.path)->count : 0;
    c.set(w);
    ASSERT_NE(w->mainTexture(), nullptr);
    EXPECT_EQ(Count(c.path), before + 1);
    EXPECT_EQ(w->IsContent(), c.content);
  }
}

TEST_F(GUITexturePoolMgrTest, DestroyingAContentWidgetReleasesItsTextureAndAMonsterIconDoesNot) {
  TextureWidget* card = NewWidget();
  TextureWidget* monster = NewWidget();
  GUITextureUtil::SetCardIcon(card, "c1");
  GUITextureUtil::SetMonsterIcon(monster, "m1");
  engine::Object::Destroy(card->gameObject());
  engine::Object::Destroy(monster->gameObject());
  // A frame runs after the two destroy requests, before the counts are read. The card was marked
  // as content, so its use goes from 1 back to 0; the monster icon was not, so its use stays at 1.
  Step();
  EXPECT_EQ(Count("UI/Textures/Cards/c1"), 0);
  EXPECT_EQ(Count("UI/Textures/Monsters/m1"), 1);

  // Replacing an icon releases the one shown before; the monster setter takes a use each time.
  TextureWidget* w = NewWidget();
  // The item icon takes i1 to 1. Setting the card icon on the same widget gives that use back,
  // leaving i1 at 0, and takes c1 from the 0 left by the destroyed card to 1.
  GUITextureUtil::SetItemIcon(w, "i1", 1);
  GUITextureUtil::SetCardIcon(w, "c1");
  EXPECT_EQ(Count("UI/Textures/Item/i1"), 0);
  EXPECT_EQ(Count("UI/Textures/Cards/c1"), 1);
  TextureWidget* m = NewWidget();
  GUITextureUtil::SetMonsterIcon(m, "m1");
  GUITextureUtil::SetMonsterIcon(m, "m1");
  EXPECT_EQ(Count("UI/Textures/Monsters/m1"), 2);
}

TEST_F(GUITexturePoolMgrTest, MissesAreWarnedAndLeaveTheWidgetEmpty) {
  TextureWidget* w = NewWidget();
  GUITextureUtil::SetCardIcon(w, "nowhere");
  EXPECT_EQ(w->mainTexture(), nullptr);
  EXPECT_TRUE(m_console->Contains("GetTexture Failed"));
  EXPECT_TRUE(m_console->Contains("Load Faield : UI/Textures/Cards/nowhere"));
  EXPECT_TRUE(m_console->Contains("UITexture is Null. iconName :nowhere"));
  // A failed load leaves no entry behind, so the path reads as absent rather than as a loaded
  // texture with no users.
  EXPECT_EQ(pool->Find("UI/Textures/Cards/nowhere"), nullptr);

  // An empty name and a null widget are both turned away with a message instead of reaching the
  // pool.
  GUITextureUtil::SetCardIcon(w, "");
  GUITextureUtil::SetCardIcon(nullptr, "c1");
  EXPECT_TRUE(m_console->Contains("UITexutre is Null or Name is Empty. Name : ,"));
  GUITextureUtil::SetAdventureBG(w, "none");
  EXPECT_TRUE(m_console->Contains("UITexture is null. iconname : none"));
  EXPECT_EQ(pool->GetTexture("UI/Textures/Cards/gone"), nullptr);

  // Releasing more often than taking drives the count below zero and nothing breaks.
  GUITextureUtil::SetCardIcon(w, "c1");
  // The count runs 1 after the setter, 0 after the first release and -1 after the second: it is
  // not clamped at zero.
  pool->FreeUI(std::string("UI/Textures/Cards/c1"));
  pool->FreeUI(std::string("UI/Textures/Cards/c1"));
  EXPECT_EQ(Count("UI/Textures/Cards/c1"), -1);
  // No setter in this test asked for i1, yet it reads 0 and not the -1000 of an absent entry:
  // FreeLoad leaves an entry without taking a use.
  pool->FreeLoad("UI/Textures/Item/i1");
  EXPECT_EQ(Count("UI/Textures/Item/i1"), 0);
}

TEST_F(GUITexturePoolMgrTest, PlayerPortraitsComeFromTheItemOrTheClassAndAreNotCounted) {
  // The first item has a square portrait and no circle, the second a circle and no square. Asking
  // both for the square figure therefore exercises the item's own portrait and then the fallback
  // to the Player row.
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_items.sql", "masterdata/content_units.sql"},
                                 "INSERT INTO \"Player\" (\"ID\", \"Job\", \"BasicCharIconSquare\", \"BasicCharIconCircle\") "
                                 "VALUES (77, 77, 'sq1', 'ci1');"
                                 "INSERT INTO \"Item\" (\"ID\", \"CharIconSquare\", \"CharIconCircle\") VALUES "
                                 "(880001, 'itemSq', ''), (880002, '', 'ci2');");
  using F = GUIPrefab_Base::eFigure;
  TextureWidget* w = NewWidget();
  GUITextureUtil::SetPlayerIcon(w, 77, F::Rect, 880001);
  ASSERT_NE(w->mainTexture(), nullptr);
  EXPECT_EQ(w->mainTexture()->name, "itemSq");
  GUITextureUtil::SetPlayerIcon(w, 77, F::Rect, 880002);  // no square portrait: the class's
  ASSERT_NE(w->mainTexture(), nullptr);
  EXPECT_EQ(w->mainTexture()->name, "sq1");
  // The portrait is on the widget although the pool has no entry for its path, so there is no
  // count to give back for it.
  EXPECT_EQ(pool->Find("UI/Textures/Player/sq1"), nullptr);
  GUITextureUtil::SetPlayerIcon(w, 5, F::Rect, 0);
  EXPECT_TRUE(m_console->Contains("DBC_Player does not exit Id:5"));
}

TEST_F(GUITexturePoolMgrTest, TheStopwatchRunsOnRealTime) {
  GUITimmer timer;
  timer.Restart();
  EXPECT_EQ(timer.GetElapsed(), 0.0f);
  // With the time scale at 0, scaled game time stands still during the following steps, so a
  // stopwatch built on it could not follow the real clock.
  engine::Time::SetTimeScale(0);
  Step(3, 0.5f);
  EXPECT_TRUE(timer.Update());
  EXPECT_GE(timer.GetElapsed(), 0.0f);
  // Elapsed time is the real time since startup less the start mark. No frame is stepped between
  // Update and this check, which is why exact equality is expected instead of a tolerance.
  EXPECT_EQ(timer.GetElapsed(), engine::Time::realtimeSinceStartup() - timer.m_Start);
  timer.Restart();
  EXPECT_EQ(timer.GetElapsed(), 0.0f);
}

}  // namespace
