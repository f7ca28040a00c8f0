// The presentation's window interface as the window manager answers it: the
// interface camera's points, the floating-text window with its texts, and the
// developer field tester.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/GPresentationWindows.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/hud/GUIWndFontAnimation.h"
#include "world/avatar/GAvatar.h"
#if CLIENT_DEVELOPER_TOOLS
#include "ui/devtools/GUIFieldTesterWindow.h"
#endif

namespace {

// Requests go in through the bound GPresentationWindows interface, and the outcome is read from
// the window manager, the floating-text window and its text objects. The floating-text window
// comes first: a text needs that window's handle and, as its parent, a part that may take some
// frames to appear. OpenTextWindow therefore shows the window and steps until the part is there. A
// text can then be shown directly, or through GFontAnimationMgr, which keeps it until it is
// closed.
class GUIPresentationWindowsTest : public testsupport::UITest {
 protected:
  static GPresentationWindows& Windows() { return GPresentationWindows::Get(); }
  GUIWndFontAnimation* TextWindow() const { return mgr->GetUI<GUIWndFontAnimation>(); }
  // Shows the floating-text window and waits for its parts' parent; the window's handle.
  engine::Component* OpenTextWindow() {
    engine::Component* handle = Windows().ShowFloatingTexts();
    // The wait may run out without a word, since its result is dropped; a test that needs the
    // parent checks m_FontAnimation itself.
    StepUntil([&] { return TextWindow() && TextWindow()->m_FontAnimation; }, 10);
    return handle;
  }
};

TEST_F(GUIPresentationWindowsTest, AScreenPointIsTheInterfaceCamerasWorldPoint) {
  // The interface camera maps the 1280 x 720 screen one to one around the origin.
  const engine::Vector3 point = Windows().InterfacePointOfScreen({650, 380, 5});
  // The screen's centre is 640, 360, so the point 650, 380 lies 10 to the right of it and 20
  // above.
  EXPECT_NEAR(point.x, 10, 1e-3);
  EXPECT_NEAR(point.y, 20, 1e-3);
  EXPECT_EQ(point, mgr->ScreenToWorldPoint({650, 380, 5}));
}

TEST_F(GUIPresentationWindowsTest, TheFloatingTextWindowIsMadeHiddenThenShownAndItsHandleIsTheWindow) {
  ASSERT_EQ(TextWindow(), nullptr);
  engine::Component* loaded = Windows().LoadFloatingTexts();
  // Frames pass before the check, so a window that showed itself late would be caught.
  Step(3);
  ASSERT_NE(TextWindow(), nullptr);
  EXPECT_EQ(loaded, TextWindow());
  EXPECT_FALSE(TextWindow()->IsVisible());
  engine::Component* shown = OpenTextWindow();
  // Showing must reuse the window loaded before, not make a second one.
  EXPECT_EQ(shown, TextWindow());
  EXPECT_TRUE(TextWindow()->IsVisible());
}

TEST_F(GUIPresentationWindowsTest, ATextStandsInTheWindowWithItsValuesAndItsCloseForgetsAndRecyclesIt) {
  testsupport::SetUpWorldContent();
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
  testsupport::LocalAvatar me;
  me.data.Job = 1;
  GAvatar* avatar = me.Make();
  ASSERT_NE(avatar, nullptr);
  engine::Component* window = OpenTextWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(TextWindow()->m_FontAnimation, nullptr);

  engine::GameObject* socket = engine::GameObject::Create("HeadMark");
  socket->transform()->SetPosition({1, 2, 3});
  // The window's handle says where the text goes; the braces give its type, its owner, the object
  // it stands at and the words.
  engine::GameObject* text = Windows().ShowFloatingText(*window, {Type_FontAnimation::Heal, avatar, socket, "30"});
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->transform()->parent(), TextWindow()->m_FontAnimation.Get());
  const GUIFontAnimation* font = text->GetComponent<GUIFontAnimation>();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->m_OwnerUnitID, me.objectId);
  EXPECT_EQ(font->m_Type, Type_FontAnimation::Heal);
  EXPECT_EQ(font->m_Target.Get(), socket);
  ASSERT_NE(font->Label, nullptr);
  EXPECT_EQ(font->Label->text(), "30");

  // A text the floating-text manager keeps: closed, it is forgotten and back in the pool.
  GFontAnimationMgr* texts = GFontAnimationMgr::Get();
  texts->Show(Type_FontAnimation::Damage, avatar, socket, "120");
  // Kept by the owner's id first and by the text's type second.
  engine::GameObject* kept = texts->m_mapDamageFontContainer[me.objectId][Type_FontAnimation::Damage].Get();
  ASSERT_NE(kept, nullptr);
  ASSERT_TRUE(kept->activeSelf());
  // Only the object is passed, yet its entry must leave the manager's map as well, or the map
  // would go on holding a text already back in the pool.
  Windows().CloseFloatingText(*kept);
  EXPECT_FALSE(texts->m_mapDamageFontContainer[me.objectId].contains(Type_FontAnimation::Damage));
  EXPECT_FALSE(kept->activeSelf());
  me.Remove();
}

}  // namespace

namespace {

#if CLIENT_DEVELOPER_TOOLS
TEST_F(GUIPresentationWindowsTest, TheFieldTesterOpensOnRequest) {
  // Makes sure that it is the request that opens the window.
  ASSERT_FALSE(mgr->IsVisible<GUIFieldTesterWindow>());
  GPresentationWindows::Get().ShowFieldTester();
  // The window may take some frames to open; StepUntil answers whether it was seen within the
  // limit.
  EXPECT_TRUE(StepUntil([&] { return mgr->IsVisible<GUIFieldTesterWindow>(); }, 30));
}
#endif

}  // namespace
