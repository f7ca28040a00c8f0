// The area maps: the projection onto the picture, the NPC kinds and the
// minimap's 100-unit range, the markers moving only when the avatar moves, a
// scene without its mapped square, the map window's tabs and the local map's
// move cursor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "player/GUserDataMgr.h"
#include "presentation/rendering/GMinimapArea.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/TestImages.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/map/GUIAreaMapTextureInfo.h"
#include "ui/hud/map/GUILocalMap.h"
#include "ui/hud/map/GUILocalMapMoveCursor.h"
#include "ui/hud/map/GUIMapFlag.h"
#include "ui/hud/map/GUIMinimap.h"
#include "ui/hud/map/GUIWndLocalmap.h"
#include "ui/hud/map/GUIWndMapFlag.h"
#include "ui/hud/GUIWndNPCList.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "world/avatar/GAvatar.h"

namespace {

using engine::Vector3;

// NPCs of every kind, 0 to 7 (60100 + kind), in the stone desert.
const char* const kNpcSql = R"SQL(
  INSERT INTO "Npc" ("ID", "DevName", "NPCType", "Prefab", "Scale", "RunSpeed", "OpenFiedID", "Event_ScriptID1",
    "Event_ScriptID2") VALUES
    (60100, 'K0', 0, 'Npc_Gate', 1, 1, 1001, 0, 0), (60101, 'K1', 1, 'Npc_Gate', 1, 1, 1001, 0, 0),
    (60102, 'K2', 2, 'Npc_Gate', 1, 1, 1001, 0, 0), (60103, 'K3', 3, 'Npc_Gate', 1, 1, 1001, 0, 0),
    (60104, 'K4', 4, 'Npc_Gate', 1, 1, 1001, 0, 0), (60105, 'K5', 5, 'Npc_Gate', 1, 1, 1001, 0, 0),
    (60106, 'K6', 6, 'Npc_Gate', 1, 1, 1001, 0, 0), (60107, 'K7', 7, 'Npc_Gate', 1, 1, 1001, 0, 0);
  UPDATE "Field" SET "Map2D" = 'Map_Desert' WHERE "ID" = 1001;
)SQL";

// Checks how the area maps place things: tests put a mapped square and spawn points into the
// scene, let a map part or a whole window read them, and compare the resulting picture positions,
// icons and visibility. The map parts are built by hand on bare objects, so a test can call
// UpdateField and UpdateMinimapPos itself, while the window test goes through the UI manager.
// UpdateField has to come first, since it reads the square and the picture's size that the
// projection needs. Spawns, the current field and the avatar are reached through global managers,
// so SetUp puts them in a known state.
class AreaMapsTest : public testsupport::UITest {
 protected:
  // The SQL passed as the second argument updates Field row 1001, so it depends on the field data
  // listed before it, and SetCurrentField then selects that same row. The spawn list is emptied
  // because the tests compare the listed NPCs exactly, and one leftover entry would shift the icon
  // indices.
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/content_fields.sql"}, kNpcSql);
    ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(1001, 1));
    Phase::GPhaseFrameMgr::Get()->ClearSpawnList();
    me.data.Job = 1;
  }
  // The scene's mapped square.
  static void Square(const Vector3& centre, int32_t size) {
    // The maps are not handed this object; they pick it up from the scene, so a test has to create
    // it before calling UpdateField or opening a window.
    engine::GameObject* go = engine::GameObject::Create("Minimap");
    go->transform()->SetPosition(centre);
    // The size is half the side: with size 100 around the origin, x = -100 lands on -256, the left
    // edge of a 512-pixel picture.
    go->AddComponent<GMinimapArea>()->m_Size = size;
  }
  // A local map part on its own object with a 512 x 512 picture.
  GUILocalMap* LocalMapPart() {
    // The part has no layout behind it, so its picture and avatar marker are wired by hand. Both
    // are children of the part's object, which makes the local positions read later relative to
    // the map.
    engine::GameObject* root = engine::GameObject::Create("Map");
    auto* map = root->AddComponent<GUILocalMap>();
    engine::GameObject* picture = engine::GameObject::Create("Picture", root->transform());
    auto* texture = picture->AddComponent<engine::TextureWidget>();
    // This has to be set before UpdateField, which takes the map's width from the picture.
    texture->SetDimensions(512, 512);
    map->MapTexture.Reset(texture);
    map->UserPos.Reset(engine::GameObject::Create("Me", root->transform()));
    return map;
  }
  template <class W>
  W* Open() {
    // ShowUI can return while the window is still pending, hence the wait. EXPECT is used because
    // gtest's ASSERT macros return without a value and do not compile in a function that returns
    // one.
    W* w = mgr->ShowUI<W>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    return w;
  }
  testsupport::LocalAvatar me;
};

TEST_F(AreaMapsTest, AWorldPositionProjectsLinearlyOntoThePictureWithoutClamping) {
  Square(Vector3(0, 0, 0), 100);
  GUILocalMap* map = LocalMapPart();
  // Before UpdateField there is no scale, so even a point inside the square gives zero instead of
  // an undefined position.
  EXPECT_EQ(map->UpdatePos(Vector3(50, 0, -25)), Vector3::zero());  // no picture size yet
  map->UpdateField();
  ASSERT_TRUE(map->m_bHasArea);
  ASSERT_EQ(map->m_MapWidth, 512);
  // The scale is 512 / (2 * 100) = 2.56 pixels per unit, world z becomes picture y, and height is
  // dropped: (50, 0, -25) gives (128, -64). The point at x = 150 lies outside the square and still
  // maps to 384, beyond the picture's edge at 256.
  const std::pair<Vector3, Vector3> cases[] = {
      {{50, 0, -25}, {128, -64, 0}}, {{0, 7, 0}, {0, 0, 0}}, {{150, 0, 0}, {384, 0, 0}}, {{-100, 0, 100}, {-256, 256, 0}}};
  for (const auto& [world, picture] : cases) EXPECT_EQ(map->UpdatePos(world), picture) << world.x << "," << world.z;
}

TEST_F(AreaMapsTest, QuestNpcsAndFieldMonstersGetNoIconsAndTheMinimapShowsOnlyNpcsWithinAHundred) {
  Square(Vector3(0, 0, 0), 100);
  ASSERT_TRUE(me.Make());
  GAvatar::Get()->transform()->SetPosition(Vector3(0, 0, 0));
  Phase::GPhaseFrameMgr* phases = Phase::GPhaseFrameMgr::Get();
  // Kinds 1 and 2 are the ones left out of the list below. The small x offsets keep these spawns
  // well inside the minimap's range, so range plays no part in which kinds are listed.
  for (int kind = 0; kind <= 7; ++kind) phases->AddSpawnLocation(60100 + kind, Vector3(static_cast<float>(kind), 0, 0));
  phases->AddSpawnLocation(69999, Vector3());                // no row
  phases->AddSpawnLocation(60103, Vector3(100, 0, 0));        // exactly 100 away
  phases->AddSpawnLocation(60104, Vector3(100.01f, 0, 0));    // just beyond
  engine::GameObject* root = engine::GameObject::Create("Mini");
  auto* mini = root->AddComponent<GUIMinimap>();
  auto* picture = engine::GameObject::Create("Picture", root->transform())->AddComponent<engine::TextureWidget>();
  picture->SetDimensions(512, 512);
  mini->MapTexture.Reset(picture);
  auto* pictures = root->AddComponent<GUIAreaMapTextureInfo>();
  auto desert = std::make_shared<engine::Texture>();
  desert->name = "Map_Desert";
  // The null entry comes first on purpose: the search has to report it and go on to the picture
  // whose name equals the field's Map2D.
  pictures->AreaMapTextures = {nullptr, desert};
  mini->TexturesInfo.Reset(pictures);
  mini->UpdateField();
  EXPECT_TRUE(m_console->Contains("Check NPC ID : 69999"));
  EXPECT_TRUE(m_console->Contains("AreaTexture [0] Idx is Null"));
  std::vector<int32_t> listed;
  for (const auto& e : mini->m_Npclist) listed.push_back(e.npc);
  // Spawn order is kept and the same NPC may appear twice. The six accepted kinds take indices 0
  // to 5, so the two range probes are icons 6 and 7.
  EXPECT_EQ(listed, (std::vector<int32_t>{60100, 60103, 60104, 60105, 60106, 60107, 60103, 60104}));
  ASSERT_EQ(mini->m_NpcIcons.size(), listed.size());
  EXPECT_EQ(picture->mainTexture(), desert);
  // Range affects visibility, not the list: the icon beyond 100 units exists but is inactive, and
  // the limit itself still counts as near.
  EXPECT_TRUE(mini->m_NpcIcons[6]->activeSelf());   // at 100
  EXPECT_FALSE(mini->m_NpcIcons[7]->activeSelf());  // at 100.01
  // The avatar sits at the centre: an NPC on its spot lands on the part's centre.
  EXPECT_EQ(mini->m_NpcIcons[0]->transform()->localPosition(), Vector3::zero());

  GUILocalMap* local = LocalMapPart();
  local->UpdateField();
  ASSERT_EQ(local->m_NpcIcons.size(), listed.size());
  // The local map has no range limit, so the NPC at 100.01 units, hidden on the minimap, is shown
  // here.
  for (const auto& icon : local->m_NpcIcons) EXPECT_TRUE(icon->activeSelf());
}

TEST_F(AreaMapsTest, TheMarkersMoveOnlyAfterTheAvatarHasMoved) {
  Square(Vector3(0, 0, 0), 100);
  ASSERT_TRUE(me.Make());
  GAvatar::Get()->transform()->SetPosition(Vector3(10, 0, 0));
  GUILocalMap* map = LocalMapPart();
  map->UpdateField();
  map->UpdateMinimapPos();
  // 10 units times 2.56 pixels per unit gives 25.6.
  EXPECT_EQ(map->UserPos->transform()->localPosition(), Vector3(25.6f, 0, 0));
  // The odd position serves as a tell-tale: if a call rewrote the marker while the avatar stood
  // still, it would jump back to 25.6.
  map->UserPos->transform()->SetLocalPosition(Vector3(1, 1, 0));  // a stray move of the marker
  for (int i = 0; i < 5; ++i) map->UpdateMinimapPos();
  EXPECT_EQ(map->UserPos->transform()->localPosition(), Vector3(1, 1, 0));  // standing still: untouched
  GAvatar::Get()->transform()->SetPosition(Vector3(20, 0, 0));
  map->UpdateMinimapPos();
  EXPECT_EQ(map->UserPos->transform()->localPosition(), Vector3(51.2f, 0, 0));
}

TEST_F(AreaMapsTest, WithoutTheMappedSquareTheMapsWarnShowNoMarkersAndProjectNothing) {
  Phase::GPhaseFrameMgr::Get()->AddSpawnLocation(60103, Vector3(1, 0, 1));
  ASSERT_TRUE(me.Make());
  // The case without an object has to run first, because the square made in the second pass stays
  // in the scene. Size 0 is treated like no square at all, since 512 / (2 * size) would have no
  // value.
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "no Minimap object" : "size 0");
    if (!missing) Square(Vector3(5, 0, 5), 0);
    GUILocalMap* map = LocalMapPart();
    map->UpdateField();
    EXPECT_FALSE(map->m_bHasArea);
    EXPECT_TRUE(map->m_NpcIcons.empty());
    EXPECT_FALSE(map->UserPos->activeSelf());
    EXPECT_EQ(map->UpdatePos(Vector3(30, 0, 30)), Vector3::zero());
  }
  // The console keeps its lines across both passes, so the messages are checked once after the
  // loop.
  EXPECT_TRUE(m_console->Contains("MapRectObject"));
  EXPECT_TRUE(m_console->Contains("MinimapArea is Null"));
  EXPECT_TRUE(m_console->Contains("MinimapArea size is 0"));
}

TEST_F(AreaMapsTest, TheMapWindowOpensOnTheLocalMapAndATabSwapsTheContent) {
  Square(Vector3(20, 0, 20), 20);
  GUIWndMapFlag* wnd = Open<GUIWndMapFlag>();
  // The tab's content is a window of its own, so it gets a few frames to appear after the flag
  // window is up.
  Step(2);
  GUIMapFlag* tabs = wnd->m_Flag.Get();
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(mgr->IsVisible<GUIWndLocalmap>());
  EXPECT_TRUE(tabs->LocalMapButton->Active());
  EXPECT_FALSE(tabs->NPCButton->Active());
  tabs->NPC();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWndLocalmap>());
  EXPECT_TRUE(mgr->IsVisible<GUIWndNPCList>());
  EXPECT_EQ(std::vector<bool>({tabs->LocalMapButton->Active(), tabs->WorldMapButton->Active(), tabs->NPCButton->Active()}),
            std::vector<bool>({false, false, true}));
  // Max stands for no tab: the button that was lit goes dark.
  tabs->ShowFlag(GUIMapFlag::MapFlag::Max);
  EXPECT_FALSE(tabs->NPCButton->Active());
  tabs->CloseButton();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWndMapFlag>());
  // Closing the flag window has to take the content window of the current tab with it.
  EXPECT_FALSE(mgr->IsVisible<GUIWndNPCList>());
}

TEST_F(AreaMapsTest, TheMoveCursorBobsWhileLoopingAndHidesAfterOneBobOrWhenTheMarkerArrives) {
  engine::GameObject* user = engine::GameObject::Create("User");
  // The marker starts far from the cursor so that arrival cannot hide it during the bobbing part.
  user->transform()->SetLocalPosition(Vector3(300, 300, 0));
  auto* cursor = engine::GameObject::Create("Cursor")->AddComponent<GUILocalMapMoveCursor>();
  cursor->UserTransform.Reset(user);
  cursor->SetInfo(Vector3(0, 40, 0));
  float lowest = 40;
  for (int i = 0; i < 30; ++i) {
    Step(1, 0.05f);
    lowest = std::min(lowest, cursor->transform()->localPosition().y);
  }
  // The bob dips 10 units below the start at 40. The lowest point is sampled every 0.05 seconds,
  // so a frame may miss the exact bottom, hence the tolerance.
  EXPECT_NEAR(lowest, 30, 0.6f);
  EXPECT_TRUE(cursor->gameObject()->activeSelf());
  cursor->IsLoop = false;
  // 25 frames of 0.05 seconds are 1.25 seconds, enough for the bob under way to end and, with
  // looping off, hide the cursor.
  Step(25, 0.05f);
  EXPECT_FALSE(cursor->gameObject()->activeSelf());

  cursor->gameObject()->SetActive(true);
  cursor->IsLoop = true;
  cursor->SetInfo(Vector3(0, 40, 0));
  // The marker is 3 units from the cursor, which already counts as arrived. Looping is on again
  // and the single frame lasts 0.01 seconds, so the end of a bob cannot be what hides it.
  user->transform()->SetLocalPosition(Vector3(0, 43, 0));
  Step(1, 0.01f);
  EXPECT_FALSE(cursor->gameObject()->activeSelf());
}

}  // namespace
