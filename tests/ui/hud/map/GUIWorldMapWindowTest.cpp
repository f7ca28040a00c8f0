// The field map window: the picture's conversions, the camera turn, the NPC
// registry and its marks, and a touch on the map that stops the avatar and
// walks it (or stops it twice when no walk is possible) in the sample field.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/tables/DBC_Npc.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/types/Type_QuestStep.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/camera/GGameCameraModeStateLookAt.h"
#include "presentation/rendering/GMinimapArea.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/SampleField.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WireWaits.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/GUIWndFieldInfo.h"
#include "ui/hud/map/GUIWorldMapWindow.h"
#include "ui/widgets/tabs/GUIRadioCtrl.h"
#include "world/WorldComponentTypes.h"
#include "world/avatar/GAvatar.h"

namespace {

using engine::Vector3;

// Quest (1), relic box (3) and environment (7) NPCs.
const char* const kNpcSql = R"SQL(
  INSERT INTO "Npc" ("ID", "DevName", "NPCName_Lang", "NPCType", "Icon", "Prefab", "Scale", "RunSpeed", "OpenFiedID",
    "Event_ScriptID1", "Event_ScriptID2") VALUES
    (60101, 'Elder', 0, 1, 'npc_elder', 'Npc_Gate', 1, 1, 1001, 0, 0),
    (60103, 'Relic', 0, 3, 'npc_relic', 'Npc_Gate', 1, 1, 1001, 0, 0),
    (60107, 'Tree', 0, 7, 'npc_tree', 'Npc_Gate', 1, 1, 1001, 0, 0);
)SQL";

// Tests the field map window from its arithmetic up to a touch that makes the avatar walk. NPC
// marks come from a static registry that exists apart from any window: changes set a refresh flag,
// and an opened window builds its icons from the list and lowers the flag. Since that state
// outlives a window, it is reset around each test. The derived fixture adds the sample field, an
// avatar and a server, because a touch is judged by the requests it sends.
class GUIWorldMapWindowTest : public testsupport::UITest {
 protected:
  // Clearing the list leaves the refresh flag as it was, so the flag has to be lowered separately.
  // Otherwise a change made by an earlier test would count as one here.
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/content_fields.sql"}, kNpcSql);
    GUIWorldMapWindow::ClearNpcSpawnInfo();
    GUIWorldMapWindow::s_bRefreshSpawnInfo = false;
  }
  // The entries refer to NPC table rows, so they are dropped while the fixture is still up, before
  // the base class takes it down.
  void TearDown() override {
    GUIWorldMapWindow::ClearNpcSpawnInfo();
    UITest::TearDown();
  }
  // Keeps the registry's order and its duplicates, which the expected lists depend on.
  static std::vector<int32_t> Registered() {
    std::vector<int32_t> ids;
    for (const auto& e : GUIWorldMapWindow::s_listSpawnInfo) ids.push_back(e.m_tblNPC->ID);
    return ids;
  }
  // The game camera held still at a heading of `yaw` degrees.
  static void HoldCamera(float yaw) {
    GGameCameraManager* cameras = GGameCameraManager::Get();
    // A failed ASSERT leaves this helper, not the calling test, which goes on with the camera as
    // it was.
    ASSERT_NE(cameras->GetCamera(), nullptr);
    // The manager is switched off so that it does not steer the camera away from the heading set
    // next.
    cameras->SetEnabled(false);
    cameras->GetCamera()->transform()->SetRotation(engine::Quaternion::Euler(45, yaw, 0));
    // The look-at state keeps a heading of its own, so it gets the same value as the camera's
    // transform. Without that state the camera alone is turned.
    if (auto* lookAt = cameras->m_StateCtrl.GetLookAt()) lookAt->m_CurrentInfo.y = yaw;
  }
  // The map of the current field, or of `field`.
  GUIWorldMapWindow* Open(std::optional<int32_t> field = std::nullopt) {
    // With an id, the window is told its field through Begin; without one it takes the current
    // field. The lambda holds its own copy of the id, so it does not depend on this function's
    // argument still existing when it is called.
    GUIWorldMapWindow* w = field ? mgr->OpenUI<GUIWorldMapWindow>([f = *field](GUIWorldMapWindow& m) { m.Begin(f); })
                                 : mgr->ShowUI<GUIWorldMapWindow>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    return w;
  }
};

TEST_F(GUIWorldMapWindowTest, ThePictureConvertsBothWaysWithoutClamping) {
  engine::GameObject* square = engine::GameObject::Create("Minimap");
  square->transform()->SetPosition(Vector3(100, 0, 200));
  square->AddComponent<GMinimapArea>()->m_Size = 50;
  engine::GameObject* picture = engine::GameObject::Create("Picture");
  picture->AddComponent<engine::TextureWidget>()->SetDimensions(400, 400);
  auto* info = picture->AddComponent<GUIWndFieldInfo>();
  // 400 pixels over a square of side 2 * 50 = 100 units give 4 pixels per unit.
  EXPECT_FLOAT_EQ(info->RatioScale(), 4.0f);
  // Offsets are taken from the square's centre at (100, 200): x is (110 - 100) * 4 = 40 and y is
  // (190 - 200) * 4 = -40. The height of 5 is lost, so the way back yields 0 for it.
  EXPECT_EQ(info->ConvertMinimapPos(Vector3(110, 5, 190)), Vector3(40, -40, 0));
  EXPECT_EQ(info->ConvertWorldPos(Vector3(40, -40, 0)), Vector3(110, 0, 190));
  // 400 pixels are 100 units, so x becomes 100 + 100 = 200, while the square ends at 150.
  EXPECT_EQ(info->ConvertWorldPos(Vector3(400, 0, 0)), Vector3(200, 0, 200));  // outside the square
  // The centre maps to zero, so what remains is the offset given as the second argument, in
  // pixels.
  EXPECT_EQ(info->ConvertMinimapReleatePos(Vector3(100, 0, 200), Vector3(1, 2, 0)), Vector3(1, 2, 0));
  EXPECT_EQ(info->GetAreaCount(), 0);
  EXPECT_EQ(info->GetStageObj(1, 1), nullptr);

  // A part made without a square has no conversion.
  square->SetActive(false);
  engine::GameObject* other = engine::GameObject::Create("Picture2");
  other->AddComponent<engine::TextureWidget>()->SetDimensions(400, 400);
  // The square still exists but is inactive, and a newly made part does not pick it up.
  EXPECT_FALSE(other->AddComponent<GUIWndFieldInfo>()->HasArea());
  EXPECT_TRUE(m_console->Contains("MinimapArea is Null"));
}

TEST_F(GUIWorldMapWindowTest, TheRegistryKeepsTheListedKindsAndMarksEveryChangeButTheClear) {
  // Inside this test the name Step means this struct and hides the fixture's function that runs
  // frames.
  struct Step {
    const char* what;
    int32_t npc;
    std::vector<int32_t> after;
    bool flag;
  };
  // The rows form one sequence: each expected list builds on the row before, so reordering or
  // removing a row changes the ones after it.
  const std::vector<Step> steps = {
      {"add", 60107, {}, true},                  // environment: flag only
      {"add", 60101, {60101}, true},
      {"add", 60103, {60101, 60103}, true},
      {"add", 60101, {60101, 60103, 60101}, true},
      {"remove", 60101, {60103, 60101}, true},  // the first only
      {"remove", 69999, {60103, 60101}, true},  // not registered: flag still set
      {"add", 69999, {60103, 60101}, true},     // no row
      {"clear", 0, {}, false},                  // the flag stays as it was
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.what) + " " + std::to_string(s.npc));
    // Lowered before each step, so the flag seen afterwards was set by that step alone.
    GUIWorldMapWindow::s_bRefreshSpawnInfo = false;
    const std::string what = s.what;
    if (what == "add") GUIWorldMapWindow::AddNpcSpawnInfo(s.npc, Vector3(1, 0, 2), Type_QuestStep::Progress);
    if (what == "remove") GUIWorldMapWindow::RemoveNpcSpawnInfo(s.npc);
    if (what == "clear") GUIWorldMapWindow::ClearNpcSpawnInfo();
    EXPECT_EQ(Registered(), s.after);
    EXPECT_EQ(GUIWorldMapWindow::s_bRefreshSpawnInfo, s.flag);
  }
}

TEST_F(GUIWorldMapWindowTest, TheCameraHeadingTurnsPositionsOnThePicture) {
  GUIWorldMapWindow* w = Open();
  HoldCamera(90);
  // At a heading of 90 degrees a point to the right of the centre turns to straight above it: (10,
  // 0) becomes (0, 10). The tolerance covers rounding in the rotation.
  const Vector3 turned = w->GetMaterixRotate(Vector3(10, 0, 0));
  EXPECT_NEAR(turned.x, 0, 1e-4f);
  EXPECT_NEAR(turned.y, 10, 1e-4f);
}

class GUIWorldMapWindowFieldTest : public GUIWorldMapWindowTest {
 protected:
  // The avatar's position is filled in before Make, and Spawn follows once the field is loaded.
  // The camera is held at heading 0 last, so the picture is not turned and its axes match the
  // world's x and z.
  void SetUp() override {
    GUIWorldMapWindowTest::SetUp();
    RegisterWorldComponentTypes();
    ASSERT_TRUE(testsupport::LoadSampleField());
    ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(1001, 1));
    KavraEngine::Get()->Connect(m_game.address(), m_game.port(), "key-1");
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
    me.data.Job = 1;
    me.data.Name = "Hero";
    me.data.X = 5;
    me.data.Z = 5;
    ASSERT_TRUE(me.Make());
    GAvatar::Get()->Spawn();
    HoldCamera(0);
  }
  // The requests of that op code the server holds, once it holds at least
  // `n`, and a few frames more (for one that should not come).
  std::vector<boost::json::object> Sent(OperationCode op, size_t n = 0) {
    // A timeout is not reported here; it shows as too few bodies in the result. The bodies are
    // returned parsed so that a test can read the destination.
    testsupport::StepUntil(*m_engine, [&] { return m_game.Bodies(static_cast<int16_t>(op)).size() >= n; });
    EXPECT_TRUE(testsupport::SettleSent(*m_engine, m_game));
    std::vector<boost::json::object> out;
    for (const auto& body : m_game.Bodies(static_cast<int16_t>(op))) out.push_back(boost::json::parse(body).as_object());
    return out;
  }
  std::vector<int16_t> Ops() const {
    std::vector<int16_t> ops;
    // The server's messages are walked as one list and cut down to these two op codes, which keeps
    // their order relative to each other. Separate lists per op code could not show that.
    for (const auto& f : m_game.Messages())
      if (f.opCode == static_cast<int16_t>(OperationCode::MOVE_STOP) ||
          f.opCode == static_cast<int16_t>(OperationCode::MOVE_TO_LOCATION))
        ops.push_back(f.opCode);
    return ops;
  }
  testsupport::StandInGameServer m_game;
  testsupport::LocalAvatar me;
};

TEST_F(GUIWorldMapWindowFieldTest, ATouchOnTheMapStopsTheAvatarAndThenWalksItThere) {
  GUIWorldMapWindow* w = Open();
  ASSERT_EQ(w->FieldID(), 1001);
  ASSERT_NE(w->m_wndFieldInfo.Get(), nullptr);
  ASSERT_FLOAT_EQ(w->m_wndFieldInfo->RatioScale(), 10.0f);  // 400 pixels over the sample's 40 units
  ASSERT_FLOAT_EQ(GGameCameraManager::Get()->GetCameraRotationEulerY(), 0.0f);
  // The avatar at (5, 5) is 150 pixels south-west of the centre; the panel scrolls it to the middle.
  EXPECT_EQ(w->m_UserPos->transform()->localPosition(), Vector3(-150, -150, 0));
  // The panel moves by the opposite of the avatar's mark. The mark sits at (5 - 20) * 10 = -150 on
  // both axes, as the field's centre is (20, 20).
  EXPECT_EQ(w->m_MapPanelRoot->transform()->localPosition(), Vector3(150, 150, 0));

  // The scrolled panel puts the picture's centre at (150, 150) on the screen, so the tap is (100,
  // 50) away from it. At 10 pixels per unit that is 20 + 10 = 30 and 20 + 5 = 25.
  Tap({250, 200});  // 100 east and 50 north of the centre on the picture: the world's (30, 25)
  Step(2);
  const auto stops = Sent(OperationCode::MOVE_STOP, 1);
  const auto walks = Sent(OperationCode::MOVE_TO_LOCATION, 1);
  ASSERT_EQ(stops.size(), 1u);
  ASSERT_EQ(walks.size(), 1u);
  EXPECT_EQ(Ops().front(), static_cast<int16_t>(OperationCode::MOVE_STOP));  // the stop goes first
  const auto& goal = walks[0].at("Destination").as_object();
  // Half a unit of play here equals the 5 pixels allowed for the mark below, at 10 pixels per
  // unit.
  EXPECT_NEAR(goal.at("X").to_number<double>(), 30, 0.5);
  EXPECT_NEAR(goal.at("Z").to_number<double>(), 25, 0.5);
  ASSERT_TRUE(w->m_MoveableIcon->gameObject()->activeSelf());
  EXPECT_NEAR(w->m_MoveableIcon->transform()->localPosition().x, 100, 5);
  EXPECT_NEAR(w->m_MoveableIcon->transform()->localPosition().y, 50, 5);
}

TEST_F(GUIWorldMapWindowFieldTest, ATouchWithNoWalkablePointNearStopsTwiceAndHidesTheMark) {
  GUIWorldMapWindow* w = Open();
  ASSERT_NE(w->m_wndFieldInfo.Get(), nullptr);
  // Changing the ratio sends the tap far outside the field without leaving the picture: 190 pixels
  // now mean 190 units, so the goal is x = 210 on a field 40 units wide.
  w->m_wndFieldInfo->m_fRatioScale = 1.0f;  // one pixel per unit: the picture's edge lies 200 units out
  Tap({150 + 190, 150});
  Step(2);
  // The first stop goes out with every accepted touch, as in the walk above; the second takes the
  // place of the walk request.
  EXPECT_EQ(Sent(OperationCode::MOVE_STOP, 2).size(), 2u);
  // No minimum is given, so the call just lets traffic settle and would catch a walk request
  // arriving late.
  EXPECT_TRUE(Sent(OperationCode::MOVE_TO_LOCATION).empty());
  EXPECT_FALSE(w->m_MoveableIcon->gameObject()->activeSelf());
  w->m_wndFieldInfo->m_fRatioScale = 10.0f;
}

TEST_F(GUIWorldMapWindowFieldTest, TheMarksFollowTheRegistryAndTheShowParameterPicksTheField) {
  // Registered before the window opens, so the icons asserted below are built while it opens. The
  // lowered flag shows that the change has been taken in.
  GUIWorldMapWindow::AddNpcSpawnInfo(60101, Vector3(20, 0, 20), Type_QuestStep::None);
  GUIWorldMapWindow::AddNpcSpawnInfo(60103, Vector3(30, 0, 20), Type_QuestStep::StandbyComplete);
  GUIWorldMapWindow* w = Open();
  ASSERT_EQ(w->m_listNPCIcon.size(), 2u);
  EXPECT_FALSE(GUIWorldMapWindow::s_bRefreshSpawnInfo);
  EXPECT_EQ(w->m_listNPCIcon[0]->transform()->localPosition(), Vector3(0, 0, 0));
  // (30 - 20) * 10 = 100 pixels to the right of the centre; the first NPC stands on the centre
  // itself.
  EXPECT_EQ(w->m_listNPCIcon[1]->transform()->localPosition(), Vector3(100, 0, 0));
  // The argument true includes inactive objects. The NPC without a quest step has its mark
  // switched off, so a plain search would not find it.
  GUIRadioCtrl* none = w->m_listNPCIcon[0]->GetComponentInChildren<GUIRadioCtrl>(true);
  GUIRadioCtrl* done = w->m_listNPCIcon[1]->GetComponentInChildren<GUIRadioCtrl>(true);
  ASSERT_TRUE(none && done);
  EXPECT_FALSE(none->gameObject()->activeSelf());
  EXPECT_TRUE(done->gameObject()->activeSelf());
  // The quest step selects which item of the mark is shown; StandbyComplete picks index 2.
  EXPECT_EQ(done->SelectedItemByIndex(), 2);

  // Closed first, so the next call is a fresh show that carries its own field id.
  mgr->CloseUI<GUIWorldMapWindow>(false);
  Step(2);
  w = Open(1002);
  EXPECT_EQ(w->FieldID(), 1002);
  EXPECT_EQ(w->m_listNPCIcon.size(), 2u);  // kept: the registry did not change

  // An unknown id is logged and the window keeps the field it had, here 1002 from the previous
  // show.
  Open(77777);
  EXPECT_TRUE(m_console->Contains("잘못된 FIeldID 입니다."));
  EXPECT_EQ(w->FieldID(), 1002);
}

}  // namespace
