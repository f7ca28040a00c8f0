// The challenge window: the 3D map scene loaded above the field while it is
// shown, the player marker on the icon of the player's field (kept in place
// when no icon names it, hidden without an avatar), the repeat-battle button
// and the map scene switched off and on when the window is covered.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/GUserDataMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWndNPCList.h"
#include "ui/hud/map/GUIWorldMapIconInfo.h"
#include "ui/stage/GUIChallengeWindow.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// Fixture for the challenge window. It sets the avatar's job and level but does not make the
// avatar, so each test decides whether one exists.
class ChallengeWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql", "masterdata/content_fields.sql"},
        "");
    me.data.Job = 2;
    me.data.Level = 20;
    // The map scene is a 3D resource of the project's data.
    const std::filesystem::path scene = std::filesystem::path(CLIENT_DATA_DIR) / "Resources/UI3dRes/WorldMap01_3DBG.prefab";
    // A file that cannot be opened reads as empty text, so the assertion below also catches a
    // missing scene and stops before an empty template is put in place.
    std::ifstream in(scene);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    Put("UI3dRes/WorldMap01_3DBG.prefab", text.str());
  }
  GUIChallengeWindow* Open() {
    auto* wnd = mgr->ShowUI<GUIChallengeWindow>({});
    // Waits for both conditions, as the end of the pending show is not taken to mean visible. A
    // timeout is recorded without stopping, because a function that returns a value cannot use
    // ASSERT.
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(wnd) && wnd->IsVisible(); }));
    Step(2);
    return wnd;
  }
  // Gives the position of the icon's name label, not of the icon itself, since that is where the
  // marker is expected.
  engine::Vector3 IconNamePosition(int challenge, GUIChallengeWindow* wnd) {
    for (GUIWorldMapIconInfo* icon : wnd->gameObject()->GetComponentsInChildren<GUIWorldMapIconInfo>(true))
      if (icon->MapChallengeID() == challenge) return icon->m_ChallengeName->transform()->position();
    // The failure is recorded and a zero vector returned, so the caller's comparison still runs.
    ADD_FAILURE() << "no icon " << challenge;
    return {};
  }
  testsupport::LocalAvatar me;
};

TEST_F(ChallengeWindowTest, TheMapSceneLoadsAboveTheFieldAndTheMarkerSitsOnTheIconOfThePlayersField) {
  ASSERT_TRUE(me.Make());
  // Field 1001 is the one that the icon of challenge 1 stands for, hence the 1 looked up below.
  ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(1001, 1));
  GUIChallengeWindow* wnd = Open();
  engine::GameObject* holder = wnd->m_ObjParEmpty.Get();
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(wnd->m_Obj3DWorldMap.Get(), nullptr);
  EXPECT_EQ(wnd->m_Obj3DWorldMap->transform()->parent(), holder->transform());
  // The scene hangs 3000 units up, clear of the field it is loaded over.
  EXPECT_EQ(holder->transform()->position(), engine::Vector3(0, 3000, 0));
  ASSERT_NE(wnd->m_UserPos.Get(), nullptr);
  EXPECT_TRUE(wnd->m_UserPos->activeSelf());
  EXPECT_EQ(wnd->m_UserPos->transform()->position(), IconNamePosition(1, wnd));

  // Covered and uncovered: the map scene goes off and comes back.
  wnd->onInvisible();
  EXPECT_FALSE(holder->activeSelf());
  wnd->onVisible();
  EXPECT_TRUE(holder->activeSelf());

  // The reference turns empty when its object is destroyed, whereas the raw holder pointer would
  // dangle. It is therefore taken before the close and is the one tested afterwards.
  engine::Ref<engine::GameObject> held(holder);
  mgr->CloseUI<GUIChallengeWindow>(false);
  Step(2);
  EXPECT_FALSE(held);
  // The window object itself is still readable after the close, but its link to the map scene must
  // be empty.
  EXPECT_EQ(wnd->m_Obj3DWorldMap.Get(), nullptr);
}

TEST_F(ChallengeWindowTest, AFieldNoIconNamesKeepsTheMarkerInPlaceAndNoAvatarHidesIt) {
  ASSERT_TRUE(me.Make());
  ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(1002, 1));
  GUIChallengeWindow* wnd = Open();
  EXPECT_TRUE(wnd->m_UserPos->activeSelf());
  // With no icon matching field 1002, the marker stays shown at its local origin.
  EXPECT_EQ(wnd->m_UserPos->transform()->localPosition(), engine::Vector3(0, 0, 0));
  mgr->CloseUI<GUIChallengeWindow>(false);
  Step(2);

  // The avatar is removed while the window is closed, so the second opening has to decide anew to
  // hide the marker it showed before.
  me.Remove();
  wnd = Open();
  EXPECT_FALSE(wnd->m_UserPos->activeSelf());
}

TEST_F(ChallengeWindowTest, TheRepeatBattleButtonOpensTheNpcListAndTheBackKeyCloses) {
  // No avatar is made here, so the window also has to open and take clicks without one.
  GUIChallengeWindow* wnd = Open();
  engine::GameObject* other = engine::GameObject::Create("Elsewhere");
  // False means that the click was not handled: an object the window does not know must be left
  // alone.
  EXPECT_FALSE(wnd->onClick(other));
  engine::GameObject* button = nullptr;
  // The button is a sibling of the icons, so it is looked up by name under each icon's parent. The
  // loop does not stop at a match; if there are several, the last one is used.
  for (GUIWorldMapIconInfo* icon : wnd->gameObject()->GetComponentsInChildren<GUIWorldMapIconInfo>(true))
    if (engine::Transform* found = icon->transform()->parent()->Find(GUIChallengeWindow::kRepeatBattle))
      button = found->gameObject();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(wnd->onClick(button));
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWndNPCList>(); }));
  // The list is closed first, so that the back key is tried with the challenge window alone.
  mgr->CloseUI<GUIWndNPCList>(false);
  EXPECT_TRUE(wnd->onBack());
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIChallengeWindow>());
}

}  // namespace
